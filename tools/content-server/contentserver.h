#pragma once
#include <QObject>
class ContentServer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
