/*
 * Runs the life of modal pop-ups and the list model that shows them. openModal() adds a pop-up to
 * the manager's list; close() announces the result, then finishClosing() takes it out of the list
 * and schedules its deletion, at once or after the layout's fade. The list therefore holds more
 * than the open pop-ups, and open<T>() filters by isOpen(). Pop-ups reach the manager through
 * existing() while closing or being destroyed, because the manager may be gone first.
 */
#include "platform/popup.h"

#include "platform/backkeyrouter.h"

#include <QCoreApplication>
#include <algorithm>
#include <QQmlEngine>

Popup::Popup(QString layoutName, QObject *parent)
    : QObject(parent ? parent : PopupManager::instance()), m_layoutName(std::move(layoutName))
{
    // Keeps the QML engine from garbage-collecting a pop-up that C++ code and the list still refer
    // to.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    m_fadeOutLimit.setSingleShot(true);
    m_fadeOutLimit.setInterval(kFadeOutLimitMs);
    connect(&m_fadeOutLimit, &QTimer::timeout, this, &Popup::finishClosing);
}

Popup::~Popup()
{
    detachBackKey();
    // Needed for a pop-up deleted without finishClosing(). The list's QPointer still matches here,
    // as it is cleared only later, in QObject's destructor.
    if (PopupManager *manager = PopupManager::existing())
        manager->remove(this);
}

void Popup::managerGone()
{
    // The manager has already marked itself gone, so this only clears the handler id and does not
    // call the router.
    detachBackKey();
    m_open = false;
}

void Popup::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void Popup::onClose(QObject *context, std::function<void(bool, const QVariant &)> handler)
{
    m_events.addEventListener(QString::fromLatin1(kClose), context, [handler = std::move(handler)](AppEvent &e) {
        const QVariantMap d = e.data().toMap();
        handler(d.value(QStringLiteral("commit")).toBool(), d.value(QStringLiteral("data")));
    });
}

QSizeF Popup::applicationSize()
{
    return PopupManager::instance()->applicationSize();
}

void Popup::openModal()
{
    if (m_open)
        return;
    // Set before the row is inserted, so whoever reacts to the new row or to the signals already
    // sees an open pop-up.
    m_open = true;
    PopupManager::instance()->add(this);
    emit isOpenChanged();
    emit PopupManager::instance()->openCountChanged();
    if (!m_wasOpened) {
        m_wasOpened = true;
        creationComplete();
    }
}

void Popup::layoutReady(qreal height)
{
    // The application's size is taken once, at the first report; the layout may report its
    // height again while it settles.
    if (!m_placed) {
        m_placed = true;
        m_placedIn = applicationSize();
    }
    // Each report places the pop-up again: heights of 200 and then 240 both use the size saved at
    // the first, even if the window was resized between them.
    place(m_placedIn, height);
}

void Popup::setPlacement(qreal x, qreal y, qreal width)
{
    m_x = x;
    m_y = y;
    m_width = width;
    emit placementChanged();
}

void Popup::attachBackKey()
{
    BackKeyRouter *router = PopupManager::instance()->backKeyRouter();
    // A second call keeps the one handler. Without a router the id stays 0, so a later call can
    // still attach.
    if (m_backKey || !router)
        return;
    m_backKey = router->addHandler(
        this, [this](const QKeyEvent *) { return backKeyPressed(); }, BackKeyRouter::kPopupPriority);
}

void Popup::detachBackKey()
{
    if (!m_backKey)
        return;
    PopupManager *manager = PopupManager::existing();
    if (BackKeyRouter *router = manager ? manager->backKeyRouter() : nullptr)
        router->removeHandler(m_backKey);
    m_backKey = 0;
}

bool Popup::backKeyPressed()
{
    close(false);
    return true;
}

void Popup::close(bool commit, const QVariant &data)
{
    if (!m_open)
        return;
    detachBackKey();
    // Cleared before anything is announced, so a handler that calls close() again returns at once
    // and the event goes out a single time.
    m_open = false;
    m_fadingOut = m_layoutsShown > 0;
    emit isOpenChanged();
    if (PopupManager *manager = PopupManager::existing())
        emit manager->openCountChanged();
    m_events.dispatchEvent(QString::fromLatin1(kClose),
                           QVariantMap{{QStringLiteral("commit"), commit}, {QStringLiteral("data"), data}});
    emit closed(commit, data);
    // A handler may have made the last layout disappear, which ends the fade already;
    // finishClosing() then runs a second time and does nothing.
    if (m_fadingOut)
        m_fadeOutLimit.start();
    else
        finishClosing();
}

void Popup::setLayoutShown(bool shown)
{
    // With two layouts shown, taking one away leaves 1 and the fade goes on; taking the second
    // gives 0 and ends it. The count never drops below zero.
    m_layoutsShown = std::max(0, m_layoutsShown + (shown ? 1 : -1));
    if (m_fadingOut && m_layoutsShown == 0)
        finishClosing();
}

void Popup::fadeOutFinished()
{
    // The layout calls from its own animation: it goes after that has returned.
    if (m_fadingOut)
        QMetaObject::invokeMethod(this, &Popup::finishClosing, Qt::QueuedConnection);
}

void Popup::finishClosing()
{
    // The timer, the last layout leaving, the end of the animation and reset() can each lead here,
    // so only the first arrival acts.
    if (m_finished)
        return;
    m_finished = true;
    m_fadingOut = false;
    m_fadeOutLimit.stop();
    if (PopupManager *manager = PopupManager::existing())
        manager->remove(this);
    // Deferred because close() and signal handlers of this pop-up may still be on the call stack.
    deleteLater();
}

namespace {
PopupManager *s_manager = nullptr;
// Tells a manager that has been destroyed from one not made yet: existing() creates the latter but
// returns null for the former.
bool s_managerGone = false;
} // namespace

PopupManager::PopupManager(QObject *parent) : QObject(parent) {}

PopupManager::~PopupManager()
{
    // It goes with the application object, before the pop-ups it parents: none of them may call
    // back into it from its destructor.
    s_manager = nullptr;
    s_managerGone = true;
    for (const QPointer<Popup> &p : m_list.clear()) {
        if (p)
            p->managerGone();
    }
}

PopupManager *PopupManager::instance()
{
    // Made on first use and parented to the application object, which deletes it.
    if (!s_manager)
        s_manager = new PopupManager(QCoreApplication::instance());
    return s_manager;
}

PopupManager *PopupManager::existing()
{
    return s_managerGone ? nullptr : instance();
}

PopupManager *PopupManager::create(QQmlEngine *, QJSEngine *)
{
    // QML gets the same object as C++ code, and the engine must not delete it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QList<QObject *> PopupManager::popups() const
{
    // Leaves out pop-ups that are fading, unlike the model behind popupList().
    QList<QObject *> list;
    for (Popup *p : open<Popup>())
        list << p;
    return list;
}

void PopupManager::setApplicationSize(const QSizeF &size)
{
    if (size == m_appSize)
        return;
    m_appSize = size;
    emit applicationSizeChanged();
}

void PopupManager::setApplicationBackground(const QColor &color)
{
    if (color == m_background)
        return;
    m_background = color;
    emit applicationBackgroundChanged();
}

void PopupManager::add(Popup *popup)
{
    m_list.append(popup);
}

void PopupManager::remove(Popup *popup)
{
    m_list.remove(popup);
}

int PopupList::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PopupList::data(const QModelIndex &index, int role) const
{
    if (role != PopupRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    return QVariant::fromValue(m_rows.at(index.row()).data());
}

QHash<int, QByteArray> PopupList::roleNames() const
{
    return {{PopupRole, QByteArrayLiteral("popup")}};
}

void PopupList::append(Popup *popup)
{
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(popup);
    endInsertRows();
}

void PopupList::remove(Popup *popup)
{
    const int row = int(m_rows.indexOf(popup));
    // Quite normal: finishClosing() removes the row first and the destructor asks again.
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

QList<QPointer<Popup>> PopupList::clear()
{
    if (m_rows.isEmpty())
        return {};
    beginResetModel();
    // Emptied inside the model reset, so views see no rows while the caller still has the pop-ups
    // to notify.
    QList<QPointer<Popup>> rows = std::exchange(m_rows, {});
    endResetModel();
    return rows;
}

void PopupManager::reset()
{
    // A copy, since close() can remove rows from the list during the loop; the QPointers turn null
    // for pop-ups a handler deletes.
    const QList<QPointer<Popup>> rows = m_list.m_rows;
    for (const QPointer<Popup> &p : rows) {
        if (p)
            p->close(false);
    }
    // Taken afresh: pop-ups without a layout left during the first loop, so these are the ones
    // waiting for a fade.
    const QList<QPointer<Popup>> fading = m_list.m_rows;
    for (const QPointer<Popup> &p : fading) {
        if (p)
            p->finishClosing();
    }
    m_router = nullptr;
    m_appSize = QSizeF(480, 800);
    m_background = Qt::white;
}
