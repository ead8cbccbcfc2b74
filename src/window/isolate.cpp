#include "isolate.h"

namespace {
constexpr char16_t firstStrongIsolate = u'\u2068';
constexpr char16_t leftToRightIsolate = u'\u2066';
constexpr char16_t rightToLeftIsolate = u'\u2067';
constexpr char16_t popDirectionalIsolate = u'\u2069';
constexpr char16_t paragraphSeparator = u'\u2029';
constexpr char16_t lineSeparator = u'\u2028';
} // namespace

QString isolated(QStringView name)
{
    QString shown;
    shown.reserve(name.size() + 2);
    shown += firstStrongIsolate;
    int open = 0; // isolates the name opened itself
    // Every character concerned lies in the Basic Multilingual Plane; a surrogate passes whole.
    for (const QChar c : name) {
        switch (c.unicode()) {
        case firstStrongIsolate:
        case leftToRightIsolate:
        case rightToLeftIsolate:
            ++open;
            break;
        case popDirectionalIsolate:
            if (open == 0)
                continue; // it would close the isolate around the name
            --open;
            break;
        case paragraphSeparator:
            // A new paragraph would end the isolate; a line break keeps the name's own break.
            shown += lineSeparator;
            continue;
        default:
            break;
        }
        shown += c;
    }
    shown += QString(open + 1, QChar(popDirectionalIsolate));
    return shown;
}
