#include "platform/font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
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
    int ascent = 0;
    int height = 0;
    int fixedAdvance = 0;
    bool symbolTwin = false;  // the resolved face is the symbol-encoded twin
};

using MeasureKey = std::tuple<std::string, double, bool, bool, bool, bool>;
std::map<MeasureKey, Measures>& Cache() {
    static std::map<MeasureKey, Measures> cache;
    return cache;
}

const Measures& MeasuresOf(const FontSpec& spec) {
    MeasureKey key{Lower(spec.name), spec.size,      spec.bold,
                   spec.italic,      spec.underline, spec.strikethrough};
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    Measures m;
    m.font = MakeQFont(spec);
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
    if (IsSymbolName(spec.name)) {
        m.symbolTwin = QFontInfo(m.font).family().startsWith(QLatin1String("Standard Symbols"));
        // The twin's ascent is far below the Windows face's (about one em),
        // and text is placed by its top: use the Windows ascent so that pi,
        // infinity and the arrow sit where the lessons expect them.
        if (m.symbolTwin) m.ascent = int(RoundHalfEven(PointsToPixels(spec.size) * 1.005));
    }
    return cache.emplace(key, m).first->second;
}

}  // namespace

QFont MakeQFont(const FontSpec& spec) {
    const Twin* twin = FindTwin(spec.name);
    QFont f(QString::fromLatin1(twin ? twin->family : spec.name.c_str()));
    f.setPixelSize(std::max(1, PointsToPixels(spec.size)));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikethrough);
    f.setKerning(false);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QString FontText(const FontSpec& spec, std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    const bool symbol = IsSymbolName(spec.name);
    const Measures* m = symbol ? &MeasuresOf(spec) : nullptr;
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

int FixedPitchAdvance(const FontSpec& font) {
    return MeasuresOf(font).fixedAdvance;
}

}  // namespace plat
