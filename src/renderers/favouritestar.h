#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include "components/home/homerecords.h"
#include "platform/requesturl.h"

class HTTPServiceOrvani;

// The favourite request of one star of a list of bloggers ("FavoritarBlogueiras"), with its own
// request service. The answer's `favoritada` goes to favouriteAnswered(); an empty answer, an
// unreadable one and a failed request each show their message in a new information dialog.
class FavouriteStar : public QObject
{
    Q_OBJECT
public:
    explicit FavouriteStar(QObject *parent = nullptr);
    ~FavouriteStar() override;

    HTTPServiceOrvani *srvBlogueirasFavoritar() const { return m_service.data(); }

    // The theme's icon path of a star.
    static QString starIcon(bool favourite);
    // Shows a text in a new information dialog, lower-cased.
    static void showMessage(const QString &text);
    // The messages of a list answer that is empty or unreadable; true when the answer was read.
    static bool listAnswerRead(homerecords::Outcome outcome);
    // The empty-list label follows its list: the text while the list is empty, hidden otherwise.
    // True when it changed.
    static bool followList(bool empty, const QString &emptyText, bool *visible, QString *text);

protected:
    void send(const RequestUrl &url);
    // The answer before it is read, and a failed request, before their messages.
    virtual void answerArrived() {}
    virtual void requestFailed() {}
    virtual void favouriteAnswered(const QString &favoritada) = 0;

private:
    void answer(const QVariant &answer);

    QSharedPointer<HTTPServiceOrvani> m_service;
};
