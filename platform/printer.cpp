#include "platform/printer.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLibrary>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/qt_font.h"
#include "platform/text8.h"

namespace plat {
namespace {

constexpr char kNoBreakSpace = '\xA0';  // in Windows-1252

std::string gPdfFolder;  // tests: always PDF, here
int gFaultError = 0;
int gFaultTimes = 0;
int gFaultSkip = 0;
int gFinishFaults = 0;

// libcups and the libraries it needs (TLS, Kerberos, Avahi, ...) are loaded
// when the program first prints, not linked into it: linked, every start
// would load them for a printout that most sessions never make. The header
// gives the calls' types and constants only.
struct CupsCalls {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
};

const char kCupsLibrary[] = "libcups.so.2";
std::string gCupsFile = kCupsLibrary;  // tests name another
CupsCalls gCups;
bool gCupsLoaded = false;

template <typename Call>
bool Resolve(QLibrary& library, Call& call, const char* name) {
    call = reinterpret_cast<Call>(library.resolve(name));
    return call != nullptr;
}

// The printing library's calls, loaded at the first print that needs them;
// null while the library or one of its calls cannot be loaded.
const CupsCalls* Cups() {
    if (!gCupsLoaded) {
        QLibrary library(QString::fromStdString(gCupsFile));
        CupsCalls calls;
        gCupsLoaded = Resolve(library, calls.getNamedDest, "cupsGetNamedDest") &&
                      Resolve(library, calls.getOption, "cupsGetOption") &&
                      Resolve(library, calls.freeDests, "cupsFreeDests") &&
                      Resolve(library, calls.printFile, "cupsPrintFile2");
        if (gCupsLoaded) gCups = calls;
    }
    return gCupsLoaded ? &gCups : nullptr;
}

QString Q8(std::string_view bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

QPageLayout::Orientation QtOrientation(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Characters that no file name may hold become blanks.
QString FileNamePart(const std::string& s) {
    QString q = Q8(s);
    for (QChar& c : q)
        if (c == '/' || c == '\\' || c == ':' || c.unicode() < 32) c = ' ';
    return q.trimmed().isEmpty() ? QStringLiteral("Printout") : q.trimmed();
}

// A path in a message: blanks that never end a line of the box, so that
// it is not split (between a file name's date and time, say).
std::string Unbroken(const QString& path) {
    std::string shown;
    Utf8ToCp1252(QDir::toNativeSeparators(path).toStdString(), shown);
    std::replace(shown.begin(), shown.end(), ' ', kNoBreakSpace);
    return shown;
}

std::string FolderFaultText(const QString& folder, const QString& reason) {
    std::string why;
    Utf8ToCp1252(reason.toStdString(), why);
    return "The printout could not be saved in the folder\r\n" + Unbroken(folder) + ":\r\n" + why +
           ".";
}

QString PdfPath(const QString& folder, const std::string& docName) {
    Date d = Today();
    int secs = int(SecondsSinceMidnight());
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d-%02d-%02d", d.year, d.month, d.day,
                  secs / 3600, secs / 60 % 60, secs % 60);
    QString base = FileNamePart(docName) + " " + QString::fromLatin1(stamp);
    QString path = QDir(folder).filePath(base + ".pdf");
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(base + QString(" (%1).pdf").arg(n));
    return path;
}

// A queue name as Qt gives it: "queue" or "queue/instance".
struct QueueName {
    std::string name, instance;
    explicit QueueName(const std::string& id) {
        const size_t slash = id.find('/');
        name = id.substr(0, slash);
        if (slash != std::string::npos) instance = id.substr(slash + 1);
    }
};

// A queue that is stopped or refuses jobs is a printer that does not
// respond: a job sent there would wait unprinted, or be thrown away.
int QueueFault(const CupsCalls& cups, const std::string& queue) {
    const QueueName q(queue);
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, q.name.c_str(),
                                          q.instance.empty() ? nullptr : q.instance.c_str());
    if (!dest) return kPrinterNotResponding;
    const char* state = cups.getOption("printer-state", dest->num_options, dest->options);
    const char* accepting =
        cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
    const bool refusing = accepting && std::strcmp(accepting, "false") == 0;
    cups.freeDests(1, dest);
    return stopped || refusing ? kPrinterNotResponding : 0;
}

// Hands the finished PDF to the queue with the options Qt's own printer
// would give it; 0 once the queue holds the job.
int SendToQueue(const CupsCalls& cups, const std::string& queue, const QString& file,
                const std::string& title, const QPageLayout& layout) {
    if (int e = QueueFault(cups, queue)) return e;
    const QByteArray media = layout.pageSize().key().toUtf8();
    std::vector<cups_option_t> options;
    options.push_back({const_cast<char*>("media"), const_cast<char*>(media.constData())});
    if (layout.orientation() == QPageLayout::Landscape)
        options.push_back({const_cast<char*>("landscape"), const_cast<char*>("")});
    const QueueName q(queue);
    const int id =
        cups.printFile(CUPS_HTTP_DEFAULT, q.name.c_str(), QFile::encodeName(file).constData(),
                       Cp1252ToUtf8(title).c_str(), int(options.size()), options.data());
    return id > 0 ? 0 : kPrinterNotResponding;
}

// A printed line as drawn: its font and its baseline's start in the
// printer's pixels.
struct PrintedLine {
    QString text;
    FontSpec font;
    QPointF at;
};

// A page of the document: its orientation and its lines.
struct PrintedPage {
    Orientation orientation;
    std::vector<PrintedLine> lines;
};

QFont PrinterFont(const FontSpec& font, QPrinter& printer) {
    QFont f = MakeQFont(font);
    f.setPointSizeF(font.size);
    f.setStyleStrategy(QFont::PreferDefault);
    return QFont(f, &printer);
}

}  // namespace

// The file a document is drawn into and where it goes.
struct Printer::Output {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    bool pdf = false;
    // The document's file: the PDF a user keeps, or the copy for the queue.
    QString pdfPath;
    std::string queue;   // "" for a PDF
    CupsCalls cups;      // the queue's
    bool drawn = false;  // the painter has ended; only the hand-over is left

    void Draw(const PrintedLine& line, const QFont& font) {
        painter.setFont(font);
        painter.drawText(line.at, line.text);
    }
    // Leaves no file behind.
    void Discard() {
        if (painter.isActive()) painter.end();
        QFile::remove(pdfPath);
    }
};

// A document keeps what it drew until it is sent, so that one whose file
// could not be finished is drawn afresh whole.
struct Printer::Job {
    std::vector<PrintedPage> pages;
    std::unique_ptr<Output> out;  // none after a failed finish
};

Printer::Printer() = default;
Printer::~Printer() {
    KillDoc();
}

Printer& ThePrinter() {
    static Printer printer;
    return printer;
}

void SetPrinterPdfFolder(std::string folder) {
    gPdfFolder = std::move(folder);
}

void InjectPrinterFault(int error, int times, int skip) {
    gFaultError = error;
    gFaultTimes = times;
    gFaultSkip = skip;
    if (error == 0 && times == 0) gFinishFaults = 0;
}

void InjectPrinterFinishFault(int times) {
    gFinishFaults = times;
}

void SetPrintingLibrary(std::string file) {
    gCupsFile = file.empty() ? kCupsLibrary : std::move(file);
    gCupsLoaded = false;
}

void Printer::SetDocumentName(std::string_view name) {
    docName_ = std::string(name);
}

void Printer::SetOrientation(Orientation o) {
    orientation_ = o;
    // Takes effect from the next page of a running document.
    if (job_ && job_->out) job_->out->printer.setPageOrientation(QtOrientation(o));
}

void Printer::SetFontName(std::string_view name) {
    fontName_ = std::string(name);
}
void Printer::SetFontSize(double points) {
    fontSize_ = points;
}

void Printer::SetScale(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
}

bool Printer::Printing() const {
    return job_ != nullptr;
}

int Printer::Fault() {
    if (gFaultTimes <= 0) return 0;
    if (gFaultSkip > 0) {
        --gFaultSkip;
        return 0;
    }
    --gFaultTimes;
    return gFaultError;
}

int Printer::Begin() {
    if (job_ && job_->out) return 0;
    const Orientation firstPage = job_ ? job_->pages.front().orientation : orientation_;
    auto out = std::make_unique<Output>();
    if (int e = Open(*out, firstPage)) return e;
    if (!job_) {
        job_ = std::make_unique<Job>();
        job_->pages.push_back({firstPage, {}});
        page_ = 1;
    } else if (int e = Redraw(*out)) {
        return e;
    }
    job_->out = std::move(out);
    return 0;
}

int Printer::Open(Output& out, Orientation firstPage) {
    QPrinter& p = out.printer;
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Without the printing library, the printout goes where it goes on a
    // machine without a printer.
    const CupsCalls* cups = gPdfFolder.empty() && !info.isNull() ? Cups() : nullptr;
    out.pdf = !cups;
    if (out.pdf) {
        const QString folder =
            gPdfFolder.empty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QString::fromStdString(gPdfFolder);
        std::error_code ec;
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
        if (ec) {
            lastFault_ = FolderFaultText(folder, QString::fromStdString(ec.message()));
            return kPrinterFolderNotWritable;
        }
        out.pdfPath = PdfPath(folder, docName_);
        // Made here, so that a folder that cannot take the file is named
        // with the system's reason.
        QFile file(out.pdfPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            lastFault_ = FolderFaultText(folder, file.errorString());
            return kPrinterFolderNotWritable;
        }
    } else {
        out.cups = *cups;
        out.queue = info.printerName().toStdString();
        if (int e = QueueFault(out.cups, out.queue)) return e;
        // Qt's printer hands its PDF to the queue itself and drops a job the
        // queue refuses without a word; drawn into a file of our own, the
        // document stays until a queue has taken it.
        QTemporaryFile copy(QDir::temp().filePath("printout-XXXXXX.pdf"));
        copy.setAutoRemove(false);
        if (!copy.open()) {
            lastFault_ = FolderFaultText(QDir::tempPath(), copy.errorString());
            return kPrinterFolderNotWritable;
        }
        out.pdfPath = copy.fileName();
    }
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(out.pdfPath);
    p.setDocName(Q8(docName_));
    p.setPageSize(QPageSize(QPageSize::Letter));
    p.setPageOrientation(QtOrientation(firstPage));
    p.setFullPage(true);  // the scale's origin is the sheet's corner
    if (!out.painter.begin(&p)) {
        out.Discard();
        return kPrinterNotResponding;
    }
    return 0;
}

// Draws the document's pages so far, each as it was, into a new file.
int Printer::Redraw(Output& out) const {
    const std::vector<PrintedPage>& pages = job_->pages;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            out.printer.setPageOrientation(QtOrientation(pages[i].orientation));
            if (!out.printer.newPage()) {
                out.Discard();
                return kPrinterNotResponding;
            }
        }
        for (const PrintedLine& line : pages[i].lines)
            out.Draw(line, PrinterFont(line.font, out.printer));
    }
    out.printer.setPageOrientation(QtOrientation(orientation_));
    return 0;
}

int Printer::PrintLine(std::string_view bytes) {
    if (int e = Fault()) return e;
    if (int e = Begin()) return e;
    Output& out = *job_->out;
    QPrinter& p = out.printer;
    QRectF sheet = p.paperRect(QPrinter::DevicePixel);
    double sx = sheet.width() / ScaleWidth();
    double sy = sheet.height() / ScaleHeight();
    PrintedLine line{Q8(bytes), FontSpec{fontName_, fontSize_, fontBold_}, {}};
    const QFont font = PrinterFont(line.font, p);
    QFontMetricsF m(font, &p);
    line.at = QPointF((curX_ - x1_) * sx, (curY_ - y1_) * sy + m.ascent());
    out.Draw(line, font);
    job_->pages.back().lines.push_back(std::move(line));
    curX_ = x1_;
    curY_ += m.lineSpacing() / sy;
    if (p.printerState() == QPrinter::Error) return kPrinterNotResponding;
    return 0;
}

int Printer::NewPage() {
    if (int e = Fault()) return e;
    if (!job_) return Begin();
    if (int e = Begin()) return e;
    if (!job_->out->printer.newPage()) return kPrinterNotResponding;
    job_->pages.push_back({orientation_, {}});
    ++page_;
    curX_ = x1_;
    curY_ = y1_;
    return 0;
}

int Printer::EndDoc() {
    if (int e = Fault()) return e;
    if (!job_) return 0;
    // After a failed finish this draws the whole document again.
    if (int e = Begin()) return e;
    Output& out = *job_->out;
    if (!out.drawn) {
        bool finished = out.painter.end();
        if (finished && gFinishFaults > 0) {
            --gFinishFaults;
            finished = false;
        }
        if (!finished) {
            out.Discard();
            job_->out.reset();
            return kPrinterNotResponding;
        }
        out.drawn = true;
    }
    const bool pdf = out.pdf;
    const QString path = out.pdfPath;
    if (!pdf) {
        // Kept when the queue refuses it, so that OK sends it again.
        if (int e = SendToQueue(out.cups, out.queue, path, docName_, out.printer.pageLayout()))
            return e;
        QFile::remove(path);
    }
    job_.reset();
    page_ = 0;
    lastPdf_ = pdf ? path.toStdString() : std::string();
    if (pdf)
        MsgBox(
            "No printer is set up, so the printout was saved as a PDF file:\r\n" + Unbroken(path),
            kOkOnly | kInformation);
    return 0;
}

void Printer::KillDoc() {
    if (!job_) return;
    if (job_->out) job_->out->Discard();
    job_.reset();
    page_ = 0;
}

bool PrintStep(Printer& printer, std::string_view title, const std::function<int()>& step) {
    for (;;) {
        const int error = step();
        if (error == 0) return true;
        std::string prompt;
        if (error == kPrinterNotResponding)
            prompt = "Turn printer on, then click OK to continue.";
        else if (error == kPrinterOutOfPaper)
            prompt = "Printer is out of paper.\rInsert paper, then click OK to continue";
        else if (error == kPrinterFolderNotWritable)
            prompt = printer.LastFault() + "\r\nClick OK to try again.";
        if (prompt.empty()) {
            MsgBox("Error = " + std::to_string(error), kOkOnly, title);
            return false;
        }
        Beep();
        if (MsgBox(prompt, kOkCancel, title) != kOk) return false;
    }
}

}  // namespace plat
