#pragma once

#include "platform/view.h"

// The comment screen of a post: a screen still to come, reached from the footer's comment button
// with the post's data.
class Comentarios : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;
};
