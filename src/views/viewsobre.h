#pragma once

#include "platform/view.h"

// About the network.
class ViewSobre : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;
};
