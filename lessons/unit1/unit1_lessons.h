#pragma once
// Unit 1: Basic Elements. Each lesson file registers its own procedure with
// the runner under its dispatch key.

namespace les {

void RegisterIntroductoryTerms();
void RegisterRaysAndAngles();
void RegisterMeasuringAngles();
void RegisterTypesOfAngles();

inline void RegisterUnit1Lessons() {
    RegisterIntroductoryTerms();
    RegisterRaysAndAngles();
    RegisterMeasuringAngles();
    RegisterTypesOfAngles();
}

}  // namespace les
