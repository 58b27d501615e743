#pragma once

#include "platform/view.h"

// The post page: a screen still to come, reached from the footer's see-post button with the
// post's data.
class ViewVelisaHtmlRenderer : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;
};
