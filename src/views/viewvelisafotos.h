#pragma once

#include "views/placeholderfeed.h"

// The photo feed; the personality edition's home screen.
class ViewVelisaFotos : public PlaceholderFeed
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
public:
    using PlaceholderFeed::PlaceholderFeed;
};
