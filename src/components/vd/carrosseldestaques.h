#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "components/currentmediaindicator.h"
#include "components/vd/mediaitemmodel.h"

class AppEvent;
class EventDispatcher;
class MediaViewLog;

// One swipe-hint picture of a carousel, laid over its pages.
class SwipeHint : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A carousel owns its hints.")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    // The picture's name, e.g. "images/tutorial/deslizeparaoladoQuelvo.png".
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    // Which drawing the name stands for: "Quelvo", "VelisaBr" or "VelisaUs".
    Q_PROPERTY(QString variant READ variant NOTIFY sourceChanged)
public:
    using QObject::QObject;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    QString source() const { return m_source; }
    QString variant() const { return m_variant; }
    void setPicture(const QString &source, const QString &variant);

signals:
    void visibleChanged();
    void sourceChanged();

private:
    bool m_visible = false;
    QString m_source;
    QString m_variant;
};

// The media carousel of the photo and video feeds: the media items of the post in view, one page
// each, side by side in a horizontal list that snaps to pages (`lista`), with the dot indicator
// `compBolinhas` and the two swipe hints laid over them. Every media item that comes into view goes
// into the media-view log.
//
// Its layout (CarrosselDestaques.qml) calls creationComplete() once, filhomeuScroller_resizeHandler()
// at every resize, bindScrolHorizontal() at every change of the list's scroll position and
// lista_clickHandler() on a tap, and shows the first page again on voltarAoInicio().
class CarrosselDestaques : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A feed owns its carousel.")
    Q_PROPERTY(MediaItemModel *lista READ lista CONSTANT)
    Q_PROPERTY(currentMediaIndicator *compBolinhas READ compBolinhas CONSTANT)
    Q_PROPERTY(SwipeHint *tutoSwipeHorizontal READ tutoSwipeHorizontal CONSTANT)
    Q_PROPERTY(SwipeHint *tutoSwipeVertical READ tutoSwipeVertical CONSTANT)
    Q_PROPERTY(int ultimoIndex READ ultimoIndex NOTIFY ultimoIndexChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(qreal pageWidth READ pageWidth NOTIFY pageSizeChanged)
    Q_PROPERTY(qreal pageHeight READ pageHeight NOTIFY pageSizeChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
public:
    // Listens for the hint events on appEvents (the application's dispatcher). Views go to the log
    // given, or to the app's one.
    explicit CarrosselDestaques(EventDispatcher *appEvents, MediaViewLog *log = nullptr, QObject *parent = nullptr);

    MediaItemModel *lista() const { return m_lista; }
    currentMediaIndicator *compBolinhas() const { return m_compBolinhas; }
    SwipeHint *tutoSwipeHorizontal() const { return m_tutoSwipeHorizontal; }
    SwipeHint *tutoSwipeVertical() const { return m_tutoSwipeVertical; }
    int ultimoIndex() const { return m_ultimoIndex; }
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    qreal pageWidth() const { return m_pageWidth; }
    qreal pageHeight() const { return m_pageHeight; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool inputEnabled() const { return m_inputEnabled; }
    void setInputEnabled(bool on);

    // The media of a post; nothing (null) keeps the items shown. A new list shows its first page and
    // logs its first item once; either way the hint is chosen for the items shown.
    void setDataProvider(const std::optional<QList<MediaItemRecord>> &items);

    // The carousel's creation: the page index runs once, the hint is chosen and the stored hint state
    // is read, then the size is taken as at a resize.
    Q_INVOKABLE void creationComplete(qreal width, qreal height);
    // The page size, the hint listeners (added once) and the hint pictures for the edition and the
    // first locale.
    Q_INVOKABLE void filhomeuScroller_resizeHandler(qreal width, qreal height);
    // The inner list's horizontal scroll position changed (pixels from the first page).
    Q_INVOKABLE void bindScrolHorizontal(qreal position);
    // A tap on a page selects its item.
    Q_INVOKABLE void lista_clickHandler(int index);

    // The page index of a scroll position: the nearest page, a half counting upwards; negative left
    // of the first page by more than half a page. 0 without a page width.
    static int pageIndex(qreal position, qreal pageWidth);
    // Shows the hint that tutorialAtual names; with keep, a pending horizontal hint keeps the current
    // choice.
    void changeTutorial(bool keep = false);

signals:
    void ultimoIndexChanged();
    void selectedIndexChanged();
    void pageSizeChanged();
    void visibleChanged();
    void inputEnabledChanged();
    // Asks the layout to show the first page again (after a new list).
    void voltarAoInicio();
    // A page was tapped (after its item was selected).
    void clicked(int index);

private:
    void pageChanged(qreal position, bool logView);
    void chooseHintForItems();
    void tutorialHandler(const AppEvent &event);
    void logItem(int row);
    void setPageSize(qreal width, qreal height);
    void setUltimoIndex(int index);

    EventDispatcher *m_appEvents;
    QPointer<MediaViewLog> m_log;
    MediaItemModel *m_lista;
    currentMediaIndicator *m_compBolinhas;
    SwipeHint *m_tutoSwipeHorizontal;
    SwipeHint *m_tutoSwipeVertical;
    int m_ultimoIndex = 1;
    int m_selectedIndex = -1;
    qreal m_pageWidth = 0;
    qreal m_pageHeight = 0;
    bool m_visible = true;
    bool m_inputEnabled = true;
    bool m_listening = false;
    bool m_settingItems = false; // scroll reports while a new list goes in are no page changes
};
