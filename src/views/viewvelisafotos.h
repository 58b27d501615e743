#pragma once

#include "views/postfeed.h"

// The photo feed ("fotos2"); the personality edition's home screen.
class ViewVelisaFotos : public PostFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    explicit ViewVelisaFotos(QObject *parent = nullptr) : PostFeed(Kind::Photos, parent) {}
};
