#pragma once
// The printer as the program uses it: the system's default printer where one
// exists, otherwise a PDF file in the user's Documents folder. A document
// begins with its first output; every operation returns 0 or the number of
// a printer error, after which the same operation can be tried again. A
// queue that is stopped or refuses jobs does not respond; the document is
// kept until a queue takes it or it is abandoned.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// Printer error numbers the program reacts to.
constexpr int kPrinterNotResponding = 25;
constexpr int kPrinterOutOfPaper = 27;
// The printout's file could not be made in its folder; LastFault says which
// folder and why.
constexpr int kPrinterFolderNotWritable = 75;

enum class Orientation { Portrait = 1, Landscape = 2 };

class Printer {
  public:
    Printer();
    ~Printer();

    // Names the document (the print queue's title and the PDF file's name).
    void SetDocumentName(std::string_view name);

    Orientation GetOrientation() const { return orientation_; }
    void SetOrientation(Orientation o);

    void SetFontName(std::string_view name);
    void SetFontSize(double points);
    void SetFontBold(bool bold) { fontBold_ = bold; }
    std::string FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }

    // The user scale: (x1, y1) is the top-left corner of the sheet and
    // (x2, y2) its bottom-right corner (inches when given the sheet's size).
    void SetScale(double x1, double y1, double x2, double y2);
    double ScaleWidth() const { return x2_ - x1_; }
    double ScaleHeight() const { return y2_ - y1_; }

    double CurrentX() const { return curX_; }
    double CurrentY() const { return curY_; }
    void SetCurrentX(double x) { curX_ = x; }
    void SetCurrentY(double y) { curY_ = y; }

    // Prints the bytes (Windows-1252) with their top-left at CurrentX and
    // CurrentY, then moves to the start of the next line.
    int PrintLine(std::string_view bytes);
    int NewPage();
    int Page() const { return page_; }  // the current page number, from 1
    // Ends the document and sends it; a PDF is named in a message. When
    // the document cannot be finished, it is drawn again whole by the next
    // EndDoc.
    int EndDoc();
    // Abandons the document: nothing is printed, no PDF file stays.
    void KillDoc();
    bool Printing() const;

    // The PDF file of the last document sent ("" when it went to a printer).
    std::string LastPdfFile() const { return lastPdf_; }
    // What failed with kPrinterFolderNotWritable: the folder and the
    // system's reason, as sentences (Windows-1252).
    std::string LastFault() const { return lastFault_; }

  private:
    struct Output;
    struct Job;
    std::unique_ptr<Job> job_;
    std::string docName_ = "Printout";
    Orientation orientation_ = Orientation::Portrait;
    std::string fontName_ = "Courier New";
    double fontSize_ = 12;
    bool fontBold_ = false;
    double x1_ = 0, y1_ = 0, x2_ = 8.5, y2_ = 11;
    double curX_ = 0, curY_ = 0;
    int page_ = 0;
    std::string lastPdf_;
    std::string lastFault_;

    int Begin();
    int Open(Output& out, Orientation firstPage);
    int Redraw(Output& out) const;
    int Fault();
};

// The program's one printer.
Printer& ThePrinter();

// Runs one printing step until it succeeds. A printer that does not respond
// or has no paper, or a folder that cannot be written, is reported in a
// message box under `title`, and OK runs the step again so that no line is
// lost. False when the printout is given up: Cancel, or an error with no way
// on.
bool PrintStep(Printer& printer, std::string_view title, const std::function<int()>& step);

// Tests: print to PDF in this folder whatever printers exist ("" = the
// normal choice, with the Documents folder for PDFs).
void SetPrinterPdfFolder(std::string folder);

// Tests: the next printer operations fail with `error` (25 or 27) the given
// number of times, after `skip` operations that succeed. Faults that
// nothing on Linux reports reach the program's messages this way.
// (0, 0) clears every injected fault, the finish's below too.
void InjectPrinterFault(int error, int times = 1, int skip = 0);
// Tests: the next `times` documents cannot be finished, as when their file
// cannot be completed.
void InjectPrinterFinishFault(int times = 1);
// Tests: the file the printing library is loaded from ("" = the system's
// libcups), loaded afresh at the next print.
void SetPrintingLibrary(std::string file);

}  // namespace plat
