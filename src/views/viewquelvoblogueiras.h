#pragma once

#include "platform/view.h"

// The bloggers list.
class ViewQuelvoBlogueiras : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;
};
