#include "platform/font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <map>
#include <tuple>

#include "platform/qt_font.h"
#include "platform/text8.h"
#include "platform/units.h"

namespace plat {

namespace {

struct Twin {
    const char* windowsName;
    const char* family;
    const char* package;
};

// The Windows families the program names, and the installed faces that stand
// in for them (metric twins where one exists).
constexpr Twin kTwins[] = {
    {"Courier New", "Liberation Mono", "fonts-liberation2"},
    {"Arial", "Liberation Sans", "fonts-liberation2"},
    {"Times New Roman", "Liberation Serif", "fonts-liberation2"},
    {"Symbol", "Standard Symbols PS", "fonts-urw-base35"},
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
    {"Tahoma", "Liberation Sans", "fonts-liberation2"},
    {"Verdana", "DejaVu Sans", "fonts-dejavu-core"},
    {"Lucida", "DejaVu Sans", "fonts-dejavu-core"},
    {"Lucida Console", "Liberation Mono", "fonts-liberation2"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const Twin* FindTwin(std::string_view name) {
    const std::string key = Lower(name);
    for (const Twin& t : kTwins) {
        if (Lower(t.windowsName) == key) return &t;
    }
    return nullptr;
}

bool IsSymbolName(std::string_view name) {
    return Lower(name) == "symbol";
}

// Measures are asked for on every print: keep them per font.
struct Measures {
    QFont font;
    QFont drawFont;  // the face text is drawn with (may differ from font in size)
    int ascent = 0;
    int height = 0;
    int fixedAdvance = 0;
    bool symbolName = false;  // asked for as "Symbol"
    bool symbolTwin = false;  // the resolved face is the symbol-encoded twin
};

using MeasureKey = std::tuple<std::string, double, bool, bool, bool, bool>;
std::map<MeasureKey, Measures>& Cache() {
    static std::map<MeasureKey, Measures> cache;
    return cache;
}

const Measures& CachedMeasuresOf(const FontSpec& fontSpec);

// Text is drawn a run at a time in one face, and every run asks for its
// measures several times: the face asked for last is found without building
// its key.
struct LastAsked {
    FontSpec face;
    const Measures* measures = nullptr;
};
LastAsked gLastAsked;

const Measures& MeasuresOf(const FontSpec& fontSpec) {
    if (gLastAsked.measures && gLastAsked.face == fontSpec) return *gLastAsked.measures;
    const Measures& m = CachedMeasuresOf(fontSpec);
    gLastAsked = {fontSpec, &m};
    return m;
}

const Measures& CachedMeasuresOf(const FontSpec& fontSpec) {
    MeasureKey key{Lower(fontSpec.name), fontSpec.size,      fontSpec.bold,
                   fontSpec.italic,      fontSpec.underline, fontSpec.strikethrough};
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Measures m;
    m.font = MakeQFont(fontSpec);
    QFontMetrics metrics(m.font);
    QFontMetricsF exact(m.font);
    m.ascent = metrics.ascent();
    m.height = metrics.height();
    // A face is fixed-pitch when narrow and wide letters advance alike; its
    // cell is the advance rounded, so that text lands on whole pixels.
    const qreal wide = exact.horizontalAdvance(QChar('M'));
    if (wide > 0 && exact.horizontalAdvance(QChar('i')) == wide &&
        exact.horizontalAdvance(QChar('.')) == wide) {
        m.fixedAdvance = int(RoundHalfEven(wide));
    }
    m.drawFont = m.font;
    if (Lower(fontSpec.name) == "courier new") {
        // The twin's tall letters and descenders reach 2 pixels beyond the
        // Windows face's, out of the band a text row fills and wipes. Drawn
        // at 25/27 of the size with the baseline 23/27 down, every glyph
        // stays inside its row band; the cell keeps the full-size advance.
        const int px = std::max(1, PointsToPixels(fontSpec.size));
        m.drawFont.setPixelSize(std::max(1, int(RoundHalfEven(px * 25.0 / 27.0))));
        m.ascent = int(RoundHalfEven(px * 23.0 / 27.0));
    }
    m.symbolName = IsSymbolName(fontSpec.name);
    if (m.symbolName) {
        m.symbolTwin = QFontInfo(m.font).family().startsWith(QLatin1String("Standard Symbols"));
        // The twin's ascent is far below the Windows face's (about one em),
        // and text is placed by its top: use the Windows ascent so that pi,
        // infinity and the arrow sit where the lessons expect them.
        if (m.symbolTwin) m.ascent = int(RoundHalfEven(PointsToPixels(fontSpec.size) * 1.005));
    }
    return cache.emplace(key, m).first->second;
}

}  // namespace

QFont MakeQFont(const FontSpec& fontSpec) {
    const Twin* twin = FindTwin(fontSpec.name);
    QFont f(QString::fromLatin1(twin ? twin->family : fontSpec.name.c_str()));
    f.setPixelSize(std::max(1, PointsToPixels(fontSpec.size)));
    f.setBold(fontSpec.bold);
    f.setItalic(fontSpec.italic);
    f.setUnderline(fontSpec.underline);
    f.setStrikeOut(fontSpec.strikethrough);
    f.setKerning(false);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QFont DrawingQFont(const FontSpec& fontSpec) {
    return MeasuresOf(fontSpec).drawFont;
}

QString FontText(const FontSpec& fontSpec, std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    const Measures* m = &MeasuresOf(fontSpec);
    const bool symbol = m->symbolName;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        char32_t cp = 0;
        if (!symbol) {
            cp = Cp1252ToUnicode(c);
        } else if (m->symbolTwin && c >= 32) {
            cp = c;  // the twin's own character map is the Symbol encoding
        } else {
            cp = SymbolToUnicode(c);
        }
        text += QString::fromUcs4(&cp, 1);
    }
    return text;
}

void InstallFontSubstitutes() {
    for (const Twin& t : kTwins) {
        QFont::removeSubstitutions(QString::fromLatin1(t.windowsName));
        QFont::insertSubstitution(QString::fromLatin1(t.windowsName),
                                  QString::fromLatin1(t.family));
    }
    gLastAsked.measures = nullptr;
    Cache().clear();
}

std::vector<std::string> MissingFontPackages() {
    const QStringList families = QFontDatabase::families();
    std::vector<std::string> missing;
    for (const Twin& t : kTwins) {
        const QString family = QString::fromLatin1(t.family);
        const bool present = std::any_of(families.begin(), families.end(), [&](const QString& f) {
            // Foundry-qualified names read "Family [Foundry]".
            return f.compare(family, Qt::CaseInsensitive) == 0 ||
                   f.startsWith(family + QLatin1String(" ["), Qt::CaseInsensitive);
        });
        if (!present && std::find(missing.begin(), missing.end(), t.package) == missing.end()) {
            missing.emplace_back(t.package);
        }
    }
    return missing;
}

int FontTextWidth(const FontSpec& font, std::string_view bytes) {
    const Measures& m = MeasuresOf(font);
    if (m.fixedAdvance > 0) return m.fixedAdvance * int(bytes.size());
    return QFontMetrics(m.font).horizontalAdvance(FontText(font, bytes));
}

int FontTextHeight(const FontSpec& font) {
    return MeasuresOf(font).height;
}

int FontAscent(const FontSpec& font) {
    return MeasuresOf(font).ascent;
}

InkRows FontInkRows(const FontSpec& font, std::string_view bytes) {
    // Measured on the glyphs as drawn (unhinted outlines can differ from
    // them by a row), once per face and text.
    using Key = std::tuple<MeasureKey, std::string>;
    static std::map<Key, InkRows> cache;
    const Key key{MeasureKey{Lower(font.name), font.size, font.bold, font.italic, font.underline,
                             font.strikethrough},
                  std::string(bytes)};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const Measures& m = MeasuresOf(font);
    const int h = std::max(1, m.height);
    const int w = std::max(1, FontTextWidth(font, bytes));
    // A margin of one text height on every side takes in what leaves the cell.
    QImage image(w + 2 * h, 3 * h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(m.drawFont);
        p.setPen(Qt::black);
        p.drawText(QPoint(h, h + m.ascent), FontText(font, bytes));
    }
    InkRows ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb c) { return qGray(c) < 128; })) {
            if (ink.bottom < 0) ink.top = y - h;
            ink.bottom = y - h;
        }
    }
    return cache.emplace(key, ink).first->second;
}

int FixedPitchAdvance(const FontSpec& font) {
    return MeasuresOf(font).fixedAdvance;
}

}  // namespace plat
