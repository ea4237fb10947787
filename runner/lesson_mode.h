#pragma once
// Sections and lesson modes: SetupLessonMode turns the section the student
// is in into the mode of this call of the lesson, with the seed of its
// problem; ShowProblemHeading draws the banner of a problem screen.
#include <string>

// The first step of every call of a lesson procedure.
void SetupLessonMode();
// The banner of the current mode, `rowOffset` text rows lower.
void ShowProblemHeading(double rowOffset = 0);

namespace run {

// The banner's text for the current mode; a mode without a banner ends the
// program.
std::string ProblemHeadingText();
// " Practice Probs Attempted: a  Correct: c "
std::string PracticeResultsText(int attempted, int correct);

}  // namespace run
