/*
 * Turns a pair of the bank into the five rewritings of a problem. MakeStatementForms drops a
 * clause's hidden mark for its positive form and puts negation words in its place for its negative
 * form. Rewriting joins two forms in the drawn answer form, and BreakLongLine splits a long
 * if-then line once. MakeIfThenProblem draws in a fixed order (pair, form, the shuffle of four,
 * then the "None of the above" draw), so one seed gives one problem. BoxLines takes a stored
 * choice apart again into the lines its box prints.
 */
#include "lessons/unit9/if_then_problem.h"

#include <array>

#include "platform/fatal.h"

namespace les::if_then_statements {
namespace {

// Entry 0 is empty so that pair p sits at index p. A clause's mark must be the first of the
// capitals A to E in it, because MakeStatementForms takes the first one it finds.
const std::array<StatementPair, kPairCount + 1> kPairs = {{
    {"", "", ""},
    {"it isA raining", "the grass isA wet", "Rain makes the grass wet"},
    {"the figure isA a square", "the figure isA a rectangle", "All squares are rectangles"},
    {"it isA a sale of weapons", "it willA keep the peace", "Weapon sales keep peace"},
    {"it isA a sale of weapons", "it willA cause a war", "Weapon sales cause wars"},
    {"a=Db and b=c", "a=Dc", "Equality of numbers is transitive"},
    {"you areA the president", "you areA elected", "The president of the U.S. is elected"},
    {"this isA a cardinal", "it canA fly", "Cardinals can fly"},
    {"this isA a pine tree", "it isA green", "Pine trees are green"},
    {"the sun isA out", "it isA warm", "Sunlight makes the weather warm"},
    {"weC have immigration", "the economy willA be helped", "Immigration helps the economy"},
    {"weC have immigration", "the economy willA be hurt", "Immigration hurts the economy"},
    {"you areA 200 years old", "you areA inhuman", "No human is 200 years old"},
    {"this game isA tennis", "it isA fun", "Tennis is a fun game"},
    {"you areA a vegetarian", "youC eat only vegetables", "Vegetarians eat only vegetables"},
    {"youC study math", "you willA sharpen your mind", "Studying math sharpens the mind"},
    // Two blanks before "number": the cut at column 40 then falls between
    // the words.
    {"a and b areA integers", "a/b isA rational", "Dividing two integers gives a rational  number"},
    {"youC sleep in the sun", "you willA get sunburned", "Sleeping in the sun causes sunburn"},
    {"this planet isA Mars", "it isA largely red", "Mars is largely red"},
    {"this isA a cloud", "it isA like a soft pillow", "Clouds are like soft pillows"},
    {"you areA in Rome", "Edo as the Romans do", "When in Rome do as the Romans do"},
}};

// What each mark puts in its place when the clause is negated. D also takes
// the character before it: "a=Dc" becomes "a>c".
const char* NegationWords(char mark) {
    // Only characters found by find_first_of("ABCDE") arrive here, and any other ends the program.
    switch (mark) {
        case 'A':
            return " not";
        case 'B':
            return " does not";
        case 'C':
            return " do not";
        case 'D':
            return ">";
        case 'E':
            return "do not ";
    }
    plat::EndProgram();
}

const char kLineBreak = '\r';

// A rewriting: the form's pieces around the hypothesis and the conclusion,
// then a full stop and a line break.
std::string Rewriting(AnswerForm form, const std::string& hypothesis,
                      const std::string& conclusion) {
    if (form == kHypothesisConclusion)
        return "H:  " + hypothesis + "." + kLineBreak + "    C:  " + conclusion + "." + kLineBreak;
    return "If " + hypothesis + " then " + conclusion + "." + kLineBreak;
}

// An if-then rewriting longer than 34 characters breaks once, at its last
// blank in the first 35, onto a line indented four blanks.
std::string BreakLongLine(const std::string& choice) {
    // The size counts the final line break. "If it is raining then the grass is wet.\r" has 40
    // characters, and its blank at index 34 gives "If it is raining then the grass is", a break,
    // then "    wet.\r".
    if (choice.size() <= 34) return choice;
    const size_t blank = choice.rfind(' ', 34);
    plat::Check(blank != std::string::npos);
    return choice.substr(0, blank) + kLineBreak + "    " + choice.substr(blank + 1);
}

// Blanks go from both ends, so the four-blank indent after a break disappears; an empty or
// all-blank string gives an empty one.
std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

const StatementPair& Pair(int pair) {
    plat::Check(pair >= 1 && pair <= kPairCount);
    return kPairs[size_t(pair)];
}

// For "it isA raining" the mark is at 4, giving positive "it is raining" and negative "it is not
// raining". For D, kept is one less, so "a=Db and b=c" gives "a>b and b=c"; a D mark needs a
// character before it.
ClauseForms MakeStatementForms(const std::string& clause, AnswerForm form, int pair) {
    const size_t mark = clause.find_first_of("ABCDE");
    plat::Check(mark != std::string::npos);
    ClauseForms forms;
    forms.positive = clause.substr(0, mark) + clause.substr(mark + 1);
    const size_t kept = clause[mark] == 'D' ? mark - 1 : mark;
    forms.negative = clause.substr(0, kept) + NegationWords(clause[mark]) + clause.substr(mark + 1);
    if (form == kHypothesisConclusion && pair != 5 && pair != 16) {
        for (std::string* s : {&forms.positive, &forms.negative})
            if ((*s)[0] >= 'a' && (*s)[0] <= 'z') (*s)[0] = char((*s)[0] - 32);
    }
    return forms;
}

IfThenProblem MakeIfThenProblem(const RandomSource& random, const ChoiceShuffle& shuffle) {
    IfThenProblem p;
    p.pair = Draw(random, kPairCount) + 1;
    const StatementPair& pair = Pair(p.pair);
    // For draws in [0, 1), a draw under 0.5 truncates to 0 (hypothesis-conclusion) and any other
    // draw gives 1 (if-then).
    p.form = AnswerForm(int(2 * random()));
    const ClauseForms conclusion = MakeStatementForms(pair.conclusion, p.form, p.pair);
    const ClauseForms hypothesis = MakeStatementForms(pair.hypothesis, p.form, p.pair);

    p.choices[1] = Rewriting(p.form, hypothesis.positive, conclusion.positive);
    p.choices[2] = Rewriting(p.form, conclusion.positive, hypothesis.positive);
    p.choices[3] = Rewriting(p.form, hypothesis.positive, conclusion.negative);
    p.choices[4] = Rewriting(p.form, hypothesis.negative, conclusion.positive);
    p.choices[5] = Rewriting(p.form, hypothesis.negative, conclusion.negative);
    if (p.form == kIfThen)
        for (int i = 1; i <= 5; ++i) p.choices[size_t(i)] = BreakLongLine(p.choices[size_t(i)]);

    // Choices 1 to 4 go to boxes 1 to 4 in random order; box 5 holds choice 5, which the lesson
    // prints as "None of the above".
    p.order = shuffle(4, 4);
    p.order[5] = 5;
    p.correctChoice = 1;
    // Compared in single precision, as the draw was made.
    if (float(random()) < 0.2f) {
        p.correctChoice = 5;
        // After the swap, choices[correctChoice] is still the right rewriting, which the
        // explanation prints, while the both-negated rewriting takes choice 1 among the shown
        // boxes.
        std::swap(p.choices[1], p.choices[5]);
    }
    // By integer division, a sentence of up to 38 characters gives row 8; pair 16's sentence has
    // 46 characters and gives 9.
    p.row = int(pair.sentence.size() / 39) + 8;
    return p;
}

// Pair 1 in hypothesis-conclusion form gives {"H:  It is raining.", "C:  The grass is wet."}; a
// one-line choice gives its text and an empty second line.
std::pair<std::string, std::string> BoxLines(const std::string& choice) {
    std::string text = choice;
    if (!text.empty() && text.back() == kLineBreak) text.pop_back();
    const size_t split = text.find(kLineBreak);
    if (split == std::string::npos) return {Trimmed(text), ""};
    return {Trimmed(text.substr(0, split)), Trimmed(text.substr(split + 1))};
}

}  // namespace les::if_then_statements
