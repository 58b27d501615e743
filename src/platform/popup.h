#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "platform/eventdispatcher.h"

#include "platform/backkeyrouter.h"
class QQmlEngine;
class QJSEngine;

// A modal pop-up over the application. It opens through the pop-up manager, which the
// window shows in a layer above the screens (each pop-up by its layout name), and closes
// once with a commit flag and an optional data value. While it listens for the back key it
// takes it ahead of the application (BackKeyRouter::kPopupPriority) and consumes it.
// A closed pop-up whose layout is on screen stays in the layer until the layout has faded out
// (at most kFadeOutLimitMs); it no longer counts as open meanwhile.
class Popup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QString layoutName READ layoutName CONSTANT)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(qreal x READ x NOTIFY placementChanged)
    Q_PROPERTY(qreal y READ y NOTIFY placementChanged)
    Q_PROPERTY(qreal width READ width NOTIFY placementChanged)
public:
    static constexpr const char *kClose = "close";
    // The longest a closed pop-up waits for its layout to fade out.
    static constexpr int kFadeOutLimitMs = 1000;

    explicit Popup(QString layoutName, QObject *parent = nullptr);
    ~Popup() override;

    QString layoutName() const { return m_layoutName; }
    QString state() const { return m_state; }
    void setState(const QString &state);
    bool isOpen() const { return m_open; }
    bool wasOpened() const { return m_wasOpened; }
    qreal x() const { return m_x; }
    qreal y() const { return m_y; }
    qreal width() const { return m_width; }

    // The close event: data {"commit": bool, "data": QVariant}; the pop-up is the context.
    EventDispatcher &events() { return m_events; }
    void onClose(QObject *context, std::function<void(bool commit, const QVariant &data)> handler);

    bool isListeningForBackKey() const { return m_backKey != 0; }

    // Closes an open pop-up; the close event follows. The pop-up is deleted afterwards: at once
    // without a layout on screen, otherwise once the layout has faded out.
    Q_INVOKABLE void close(bool commit = false, const QVariant &data = QVariant());
    // The layer reports each layout of the pop-up that it puts on screen or takes away.
    Q_INVOKABLE void setLayoutShown(bool shown);
    // The layout has faded out after the close.
    Q_INVOKABLE void fadeOutFinished();
    // Whether the pop-up is closed and its layout still fading out.
    bool isFadingOut() const { return m_fadingOut; }
    // The layout reports its height as it is laid out; the application's size at the first
    // report is the one the pop-up is placed in.
    Q_INVOKABLE void layoutReady(qreal height);

signals:
    void stateChanged();
    void isOpenChanged();
    void placementChanged();
    void closed(bool commit, const QVariant &data);

protected:
    // Opens modally; the first opening counts as the pop-up's creation.
    void openModal();
    void attachBackKey();
    void detachBackKey();
    // Runs once, at the first opening.
    virtual void creationComplete() {}
    // Placement from the application's size and the pop-up's laid-out height.
    virtual void place(const QSizeF &app, qreal height) = 0;
    // The back key while listening; true consumes it.
    virtual bool backKeyPressed();
    void setPlacement(qreal x, qreal y, qreal width);
    static QSizeF applicationSize();

private:
    friend class PopupManager;
    // The manager is going: the pop-up stops being open without a close event.
    void managerGone();
    // Leaves the layer and goes.
    void finishClosing();

    QString m_layoutName;
    QString m_state;
    bool m_open = false;
    bool m_wasOpened = false;
    bool m_placed = false;
    QSizeF m_placedIn;
    qreal m_x = 0, m_y = 0, m_width = 0;
    EventDispatcher m_events;
    EventDispatcher::ListenerId m_backKey = 0;
    int m_layoutsShown = 0;
    bool m_fadingOut = false;
    bool m_finished = false;
    QTimer m_fadeOutLimit;
};

// The pop-ups of the window's pop-up layer as a list model (role "popup"): the open ones and the
// closed ones still fading out. An opening inserts one row and the end of a fade removes one, so
// the layouts of the others stay as they are.
class PopupList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The pop-up manager owns it.")
public:
    enum Role { PopupRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    friend class PopupManager;
    void append(Popup *popup);
    void remove(Popup *popup);
    // Empties the list; returns the pop-ups it held.
    QList<QPointer<Popup>> clear();

    QList<QPointer<Popup>> m_rows;
};

// The open pop-ups, in opening order, for the window's pop-up layer.
class PopupManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(PopupList *popups READ popupList CONSTANT)
    Q_PROPERTY(QSizeF applicationSize READ applicationSize WRITE setApplicationSize NOTIFY applicationSizeChanged)
    Q_PROPERTY(QColor applicationBackground READ applicationBackground NOTIFY applicationBackgroundChanged)
public:
    static PopupManager *instance();
    static PopupManager *create(QQmlEngine *, QJSEngine *);
    ~PopupManager() override;

    QList<QObject *> popups() const;
    PopupList *popupList() { return &m_list; }
    int openCount() const { return int(open<Popup>().size()); }
    template <typename T> QList<T *> open() const
    {
        QList<T *> list;
        for (const QPointer<Popup> &p : m_list.m_rows) {
            if (auto *t = qobject_cast<T *>(p.data()); t && t->isOpen())
                list << t;
        }
        return list;
    }

    BackKeyRouter *backKeyRouter() const { return m_router; }
    void setBackKeyRouter(BackKeyRouter *router) { m_router = router; }
    QSizeF applicationSize() const { return m_appSize; }
    void setApplicationSize(const QSizeF &size);
    QColor applicationBackground() const { return m_background; }
    void setApplicationBackground(const QColor &color);

    // Closes every open pop-up without commit, ends every fade and forgets the router (tests).
    void reset();

signals:
    void applicationSizeChanged();
    void applicationBackgroundChanged();
    // A pop-up opened or closed.
    void openCountChanged();

private:
    friend class Popup;
    explicit PopupManager(QObject *parent = nullptr);
    // The manager while it exists; nullptr once it has gone (at the end of the run).
    static PopupManager *existing();
    void add(Popup *popup);
    void remove(Popup *popup);

    PopupList m_list;
    QPointer<BackKeyRouter> m_router;
    QSizeF m_appSize{480, 800};
    QColor m_background{Qt::white};
};
