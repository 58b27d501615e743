#pragma once

#include "platform/view.h"

// The registration and profile screen.
class ViewUsuarioCadastro : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using View::View;
};
