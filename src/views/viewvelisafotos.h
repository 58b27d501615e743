#pragma once

#include "platform/view.h"

// The photo feed; the personality edition's home screen.
class ViewVelisaFotos : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;
};
