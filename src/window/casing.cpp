#include "casing.h"

#include <QLocale>

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;

namespace casing {
namespace {

constexpr char16_t capitalSigma = u'\u03A3';
constexpr char16_t finalSigma = u'\u03C2';

// Qt's mapping through ICU has the final sigma; its own tables, used where Qt is built without
// ICU, do not.
bool toolkitHasFinalSigma()
{
    static const bool has = QLocale::c().toLower(u"\u0391\u03A3"_s) == u"\u03B1\u03C2"_s;
    return has;
}

bool isCased(char32_t c)
{
    return QChar::isLower(c) || QChar::isUpper(c) || QChar::isTitleCase(c);
}

// Marks, format characters, modifiers and the in-word punctuation of Unicode's
// Case_Ignorable: what may stand between a letter and the sigma that ends its word.
bool isCaseIgnorable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Letter_Modifier:
    case QChar::Symbol_Modifier:
        return true;
    default:
        return u"'.:\u00B7\u0387\u2018\u2019\u2024\u2027"_s.contains(QChar(c));
    }
}

// Plain ASCII maps alike in every language but those with a dotless i: there Qt's own
// tables serve, and ICU's, with their memory, are not loaded for it.
bool mapsAlikeEverywhere(const QString &text)
{
    const QLocale::Language language = QLocale().language();
    return language != QLocale::Turkish && language != QLocale::Azerbaijani
           && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString upper(const QString &text)
{
    return mapsAlikeEverywhere(text) ? text.toUpper() : QLocale().toUpper(text);
}

QString lower(const QString &text)
{
    if (mapsAlikeEverywhere(text))
        return text.toLower();
    return QLocale().toLower(toolkitHasFinalSigma() ? text : withFinalSigmas(text));
}

QString withFinalSigmas(QString text)
{
    if (!text.contains(QChar(capitalSigma)))
        return text;
    // A sigma ends a word when a cased letter comes before it and none after it, case-ignorable
    // characters between them not counting.
    std::u32string chars = text.toStdU32String();
    auto casedLetterNext = [&chars](qsizetype from, qsizetype step) {
        for (qsizetype i = from; i >= 0 && i < qsizetype(chars.size()); i += step)
            if (!isCaseIgnorable(chars[i]))
                return isCased(chars[i]);
        return false;
    };
    for (qsizetype i = 0; i < qsizetype(chars.size()); ++i)
        if (chars[i] == capitalSigma && casedLetterNext(i - 1, -1) && !casedLetterNext(i + 1, +1))
            chars[i] = finalSigma;
    return QString::fromStdU32String(chars);
}

} // namespace casing
