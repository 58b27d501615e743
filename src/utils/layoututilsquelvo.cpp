/*
 * Gives the network profile its own image skin in place of the plain one.
 */
#include "utils/layoututilsquelvo.h"

#include "components/imageorvani_01.h"

LayoutUtilsQuelvo::LayoutUtilsQuelvo(QObject *parent) : LayoutUtilsCasca(parent) {}

QUrl LayoutUtilsQuelvo::getImageSkin() const
{
    return ImageOrvani_01::skinQuelvoImage();
}
