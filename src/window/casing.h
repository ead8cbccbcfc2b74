#pragma once

#include <QString>

// The case mapping of captains' names: Unicode's full mapping, in the tailoring of the default
// locale where the toolkit offers one (Turkish dotted and dotless i, for one).
namespace casing {

QString upper(const QString &text);
QString lower(const QString &text);

// `text` with each capital sigma that ends a word written as the final small sigma, as
// Unicode's lower-case mapping has it: lowered, "ΟΔΥΣΣΕΑΣ" reads "οδυσσεας". For a toolkit
// whose own mapping lacks that rule.
QString withFinalSigmas(QString text);

} // namespace casing
