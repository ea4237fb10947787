// Statements and Their Converses: the converse exchanges a hypothesis and a
// conclusion, and a statement and its converse need not be true together;
// problems that ask which of a statement and its converse are true.
#include "lessons/common/prelude.h"
#include "lessons/unit9/converse_problem.h"

namespace les::statements_and_converses {
namespace {

void IfThenExample(const std::string& statement, const std::string& converse) {
    WordWrap38("STATEMENT:");
    WordWrapIndentNarrow(statement, 3, 38);
    WordWrap38("CONVERSE:");
    WordWrapIndentNarrow(converse, 3, 38);
}

class StatementsAndConverses : public Lesson<StatementsAndConverses> {
  public:
    static Declaration Declare() {
        return {.title = "Statements and Their Converses",
                .screens = {&StatementsAndConverses::Screen1, &StatementsAndConverses::Screen2}};
    }

  protected:
    // Four boxes in their order: box k is right for truth code k - 1.
    Question Problem() override {
        PoseProblem();
        Question q{.row = 5, .choiceMode = -1, .correctChoice = problem_.truthCode + 1};
        for (int box = 1; box <= 4; ++box) q.choices[size_t(box)] = ConverseChoice(box);
        q.layout = {.arrangement = 1,
                    .row = 12,
                    .col1 = 4,
                    .width = 32,
                    .height = 50,
                    .gap = 20,
                    .fontName = "TNR",
                    .fontSize = 18};
        return q;
    }

    void Explanation() override {
        PoseProblem();
        Pause();
        const std::string steps[] = {
            "Examining the above statement, we can see that it is a " +
                TruthWord(problem_.statementTruth) + " statement.  Let's examine its CONVERSE:",
            problem_.converse,
            "The CONVERSE written above is " + TruthWord(problem_.converseTruth) + ".",
            "So, we can say the answer is the following:  The \\cstatement is " +
                TruthWord(problem_.statementTruth) + "\\z and the \\cconverse is " +
                TruthWord(problem_.converseTruth) + "\\z.",
        };
        for (const std::string& step : steps) {
            isSkipLines();
            WordWrap38(step);
            Pause();
        }
    }

  private:
    ConverseProblem problem_;

    void Screen1() {
        Locate(3, 1);
        WordWrap38(
            "In the previous lesson, we studied statements.  In this lesson we will study the "
            "converse of statements.");
        Pause();
        isSkipLines();
        WordWrap38(
            "The \\cCONVERSE\\z of a statement is obtained by exchanging ONE of the hypotheses and "
            "ONE of the conclusions.");
        Pause();
        isSkipLines();
        IfThenExample("  If today is Monday, then tomorrow is Wednesday.",
                      "  If tomorrow is Wednesday, then today is Monday.");
        Pause();
        isSkipLines();
        IfThenExample("  If an object is human, then the object has intelligence.",
                      "  If an object has intelligence, then the object is human.");
        Pause();
        // The introduction goes; the examples stay under the verdicts.
        WipeAndEraseWithLine("U", 10, 7, 75);
        Locate(3, 1);
        WordWrap38(
            "In the first example, neither the statement nor its converse is true.  In the second "
            "example, the statement is true, but not its converse.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "Now let's look at some examples that will give us practice analyzing statements and "
            "their converses.");
        Pause();
    }

    // The problem of the seed and its question: the instruction on rows 4 and
    // 5, the statement from row 7.
    void PoseProblem() {
        problem_ = MakeConverseProblem(plat::RandomNext, [](const std::string& statement) {
            // Measured where it is printed, from column 1.
            Locate(7, 1);
            return double(WordWrap38RowsNeeded(statement));
        });
        Locate(4, 1);
        WordWrap38("Determine if the statement and its converse are true or false:");
        isSkipLines();
        WordWrap38(problem_.statement);
    }
};

const bool registered = RegisterLesson<StatementsAndConverses>();

}  // namespace
}  // namespace les::statements_and_converses
