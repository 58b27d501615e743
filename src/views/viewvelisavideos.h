#pragma once

#include "views/placeholderfeed.h"

// The video feed.
class ViewVelisaVideos : public PlaceholderFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using PlaceholderFeed::PlaceholderFeed;
};
