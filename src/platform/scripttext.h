#pragma once

#include <QString>
#include <QVariant>

// The text a loosely typed value turns into when it is written into text: unset reads "undefined",
// null reads "null", flags "true"/"false", numbers their shortest decimal text, anything else its
// own text form.
QString scriptText(const QVariant &value);
