#include "platform/printer.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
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
int QueueFault(const std::string& queue) {
    const QueueName q(queue);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, q.name.c_str(),
                                         q.instance.empty() ? nullptr : q.instance.c_str());
    if (!dest) return kPrinterNotResponding;
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
    const bool refusing = accepting && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return stopped || refusing ? kPrinterNotResponding : 0;
}

// Hands the finished PDF to the queue with the options Qt's own printer
// would give it; 0 once the queue holds the job.
int SendToQueue(const std::string& queue, const QString& file, const std::string& title,
                const QPageLayout& layout) {
    if (int e = QueueFault(queue)) return e;
    const QByteArray media = layout.pageSize().key().toUtf8();
    std::vector<cups_option_t> options;
    options.push_back({const_cast<char*>("media"), const_cast<char*>(media.constData())});
    if (layout.orientation() == QPageLayout::Landscape)
        options.push_back({const_cast<char*>("landscape"), const_cast<char*>("")});
    const QueueName q(queue);
    const int id =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, q.name.c_str(), QFile::encodeName(file).constData(),
                       Cp1252ToUtf8(title).c_str(), int(options.size()), options.data());
    return id > 0 ? 0 : kPrinterNotResponding;
}

}  // namespace

struct Printer::Job {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    bool pdf = false;
    // The document's file: the PDF a user keeps, or the copy for the queue.
    QString pdfPath;
    std::string queue;   // "" for a PDF
    bool drawn = false;  // the painter has ended; only the hand-over is left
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
}

void Printer::SetDocumentName(std::string_view name) {
    docName_ = std::string(name);
}

void Printer::SetOrientation(Orientation o) {
    orientation_ = o;
    // Takes effect from the next page of a running document.
    if (job_) job_->printer.setPageOrientation(QtOrientation(o));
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
    if (job_) return 0;
    auto job = std::make_unique<Job>();
    QPrinter& p = job->printer;
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    job->pdf = !gPdfFolder.empty() || info.isNull();
    if (job->pdf) {
        QString folder = gPdfFolder.empty()
                             ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                             : QString::fromStdString(gPdfFolder);
        if (folder.isEmpty() || !QDir().mkpath(folder)) return kPrinterNotResponding;
        job->pdfPath = PdfPath(folder, docName_);
    } else {
        job->queue = info.printerName().toStdString();
        if (int e = QueueFault(job->queue)) return e;
        // Qt's printer hands its PDF to the queue itself and drops a job the
        // queue refuses without a word; drawn into a file of our own, the
        // document stays until a queue has taken it.
        QTemporaryFile copy(QDir::temp().filePath("printout-XXXXXX.pdf"));
        copy.setAutoRemove(false);
        if (!copy.open()) return kPrinterNotResponding;
        job->pdfPath = copy.fileName();
    }
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(job->pdfPath);
    p.setDocName(Q8(docName_));
    p.setPageSize(QPageSize(QPageSize::Letter));
    p.setPageOrientation(QtOrientation(orientation_));
    p.setFullPage(true);  // the scale's origin is the sheet's corner
    if (!job->painter.begin(&p)) {
        QFile::remove(job->pdfPath);
        return kPrinterNotResponding;
    }
    job_ = std::move(job);
    page_ = 1;
    return 0;
}

int Printer::PrintLine(std::string_view bytes) {
    if (int e = Fault()) return e;
    if (int e = Begin()) return e;
    QPrinter& p = job_->printer;
    QPainter& g = job_->painter;
    QRectF sheet = p.paperRect(QPrinter::DevicePixel);
    double sx = sheet.width() / ScaleWidth();
    double sy = sheet.height() / ScaleHeight();
    FontSpec fontSpec{fontName_, fontSize_, fontBold_};
    QFont f = MakeQFont(fontSpec);
    f.setPointSizeF(fontSize_);
    f.setStyleStrategy(QFont::PreferDefault);
    g.setFont(QFont(f, &p));
    QFontMetricsF m(g.font(), &p);
    double x = (curX_ - x1_) * sx;
    double y = (curY_ - y1_) * sy;
    g.drawText(QPointF(x, y + m.ascent()), Q8(bytes));
    curX_ = x1_;
    curY_ += m.lineSpacing() / sy;
    if (p.printerState() == QPrinter::Error) return kPrinterNotResponding;
    return 0;
}

int Printer::NewPage() {
    if (int e = Fault()) return e;
    if (!job_) return Begin();
    if (!job_->printer.newPage()) return kPrinterNotResponding;
    ++page_;
    curX_ = x1_;
    curY_ = y1_;
    return 0;
}

int Printer::EndDoc() {
    if (int e = Fault()) return e;
    if (!job_) return 0;
    if (!job_->drawn) {
        if (!job_->painter.end()) {
            QFile::remove(job_->pdfPath);
            job_.reset();
            page_ = 0;
            return kPrinterNotResponding;
        }
        job_->drawn = true;
    }
    const bool pdf = job_->pdf;
    const QString path = job_->pdfPath;
    if (!pdf) {
        // Kept when the queue refuses it, so that OK sends it again.
        if (int e = SendToQueue(job_->queue, path, docName_, job_->printer.pageLayout())) return e;
        QFile::remove(path);
    }
    job_.reset();
    page_ = 0;
    lastPdf_ = pdf ? path.toStdString() : std::string();
    if (pdf) {
        std::string shown;
        Utf8ToCp1252(QDir::toNativeSeparators(path).toStdString(), shown);
        // A file name split over two lines (between its date and time, say)
        // is hard to find again: no blank of it may end a line of the box.
        std::replace(shown.begin(), shown.end(), ' ', kNoBreakSpace);
        MsgBox("No printer is set up, so the printout was saved as a PDF file:\r\n" + shown,
               kOkOnly | kInformation);
    }
    return 0;
}

void Printer::KillDoc() {
    if (!job_) return;
    if (!job_->drawn) job_->painter.end();
    QFile::remove(job_->pdfPath);
    job_.reset();
    page_ = 0;
}

}  // namespace plat
