#pragma once

#include "views/postfeed.h"

// The video feed ("videos").
class ViewVelisaVideos : public PostFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    explicit ViewVelisaVideos(QObject *parent = nullptr) : PostFeed(Kind::Videos, parent) {}
};
