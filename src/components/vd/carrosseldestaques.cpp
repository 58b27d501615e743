/*
 * Turns the scroll position of a paged media list into a page index, and from it drives the dots,
 * the view log and the swipe hints. A scroll report goes through bindScrolHorizontal() to
 * pageChanged(), which on a new page dispatches a scroll event; tutorialHandler() hears it and
 * moves the hints on. Which hint is due is kept in TutorialUtils, not here, and changeTutorial()
 * copies it to the two SwipeHint objects. A page size must be set before page changes count.
 */
#include "components/vd/carrosseldestaques.h"

#include "components/vd/mediaviewlog.h"
#include "events/appevents.h"
#include "platform/eventdispatcher.h"
#include "platform/resourcebundle.h"
#include "quelvo.h"
#include "utils/tutorialutils.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

void SwipeHint::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void SwipeHint::setPicture(const QString &source, const QString &variant)
{
    // Both properties share one signal, so it goes out once, after both values are stored.
    if (source == m_source && variant == m_variant)
        return;
    m_source = source;
    m_variant = variant;
    emit sourceChanged();
}

CarrosselDestaques::CarrosselDestaques(EventDispatcher *appEvents, MediaViewLog *log, QObject *parent)
    : QObject(parent), m_appEvents(appEvents), m_log(log ? log : MediaViewLog::instance()),
      m_lista(new MediaItemModel(this)), m_compBolinhas(new currentMediaIndicator(this)),
      m_tutoSwipeHorizontal(new SwipeHint(this)), m_tutoSwipeVertical(new SwipeHint(this))
{
    // Before the first resize the pages are as large as the application.
    if (const quelvo *app = quelvo::instance())
        setPageSize(app->width(), app->height());
    // The indicator has as many dots as the list has items.
    connect(m_lista, &MediaItemModel::countChanged, this, [this] { m_compBolinhas->setValorMaximo(m_lista->count()); });
}

void CarrosselDestaques::setSelectedIndex(int index)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void CarrosselDestaques::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void CarrosselDestaques::setInputEnabled(bool on)
{
    if (on == m_inputEnabled)
        return;
    m_inputEnabled = on;
    emit inputEnabledChanged();
}

void CarrosselDestaques::setPageSize(qreal width, qreal height)
{
    if (width == m_pageWidth && height == m_pageHeight)
        return;
    m_pageWidth = width;
    m_pageHeight = height;
    emit pageSizeChanged();
}

void CarrosselDestaques::setUltimoIndex(int index)
{
    if (index == m_ultimoIndex)
        return;
    m_ultimoIndex = index;
    emit ultimoIndexChanged();
}

int CarrosselDestaques::pageIndex(qreal position, qreal pageWidth)
{
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (!(pageWidth > 0) || !std::isfinite(position))
        return 0;
    // With a width of 400, position 599 gives page 1 and 600 gives page 2; -200 still gives 0, and
    // -201 gives -1.
    const double page = std::floor((position + pageWidth) / pageWidth + 0.5) - 1;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Converting a double outside the range of int is undefined, so the value is limited before
    // the cast.
    return int(std::clamp(page, lowest, highest));
}

void CarrosselDestaques::setDataProvider(const std::optional<QList<MediaItemRecord>> &items)
{
    if (items) {
        // Replacing the items can make the view report scroll positions; the flag makes
        // bindScrolHorizontal() drop them, so they neither change the page nor reach the log.
        m_settingItems = true;
        m_lista->setItems(*items);
        m_settingItems = false;
        setSelectedIndex(-1);
        // The first item is logged here because the pageChanged() call below runs with logging
        // off.
        logItem(0);
    }
    // Runs after the items are in, since the choice depends on the new count.
    chooseHintForItems();
    if (items) {
        // Back to the first page; that return is no view of its own.
        pageChanged(0, false);
        emit voltarAoInicio();
    }
}

// A single item gets the vertical hint while that one is pending, and no hint when just the
// horizontal one is, as there is no second page to swipe to. Several items get the horizontal hint
// first, but if that is already done changeTutorial() replaces it with the vertical one. An empty
// list, or several items with the vertical hint done, leaves everything as it was.
void CarrosselDestaques::chooseHintForItems()
{
    const int n = m_lista->count();
    const bool xDone = TutorialUtils::getTutorialSwipeXAcabou();
    const bool yDone = TutorialUtils::getTutorialSwipeYAcabou();
    if (n == 1 && !yDone)
        TutorialUtils::setTutorialAtual(QString::fromLatin1(TutorialUtils::kVertical));
    else if (n == 1 && !xDone)
        TutorialUtils::setTutorialAtual(QString::fromLatin1(TutorialUtils::kNone));
    else if (n > 1 && !yDone)
        TutorialUtils::setTutorialAtual(QString::fromLatin1(TutorialUtils::kHorizontal));
    else
        return;
    changeTutorial(true);
}

void CarrosselDestaques::changeTutorial(bool keep)
{
    if (!TutorialUtils::getTutorialSwipeXAcabou()) {
        // With keep, the choice just made by chooseHintForItems() survives, such as the vertical
        // hint for a single item; without it the horizontal hint comes first.
        if (!keep)
            TutorialUtils::setTutorialAtual(QString::fromLatin1(TutorialUtils::kHorizontal));
    } else if (!TutorialUtils::getTutorialSwipeYAcabou()) {
        TutorialUtils::setTutorialAtual(QString::fromLatin1(TutorialUtils::kVertical));
    } else {
        TutorialUtils::setTutorialAtual(QString::fromLatin1(TutorialUtils::kNone));
    }
    const QString atual = TutorialUtils::tutorialAtual();
    m_tutoSwipeHorizontal->setVisible(atual == QLatin1String(TutorialUtils::kHorizontal));
    m_tutoSwipeVertical->setVisible(atual == QLatin1String(TutorialUtils::kVertical));
}

void CarrosselDestaques::creationComplete(qreal width, qreal height)
{
    // Must come first: pageChanged() does nothing without a page width.
    setPageSize(width, height);
    // ultimoIndex starts at 1, so unless a page change came earlier, position 0 counts as a new
    // page here and is announced.
    pageChanged(0, true);
    changeTutorial();
    TutorialUtils::init();
    filhomeuScroller_resizeHandler(width, height);
}

void CarrosselDestaques::filhomeuScroller_resizeHandler(qreal width, qreal height)
{
    setPageSize(width, height);
    // This runs at every resize; the flag keeps later calls from adding the listeners again, and
    // stays false while there is no dispatcher.
    if (!m_listening && m_appEvents) {
        m_listening = true;
        for (const QLatin1String type : {AppEvents::kScrollHorizontal, AppEvents::kScrollVertical})
            m_appEvents->addEventListener(type, this, [this](AppEvent &event) { tutorialHandler(event); });
    }
    QString variant = u"Quelvo"_s;
    if (quelvo::isVelisa()) {
        // Only a chain that starts with pt_BR selects "VelisaBr"; an empty chain falls to
        // "VelisaUs".
        const QStringList chain = ResourceBundle::instance()->localeChain();
        variant = !chain.isEmpty() && chain.first() == QLatin1String("pt_BR") ? u"VelisaBr"_s : u"VelisaUs"_s;
    }
    m_tutoSwipeVertical->setPicture(u"images/tutorial/deslizeparacima%1.png"_s.arg(variant), variant);
    m_tutoSwipeHorizontal->setPicture(u"images/tutorial/deslizeparaolado%1.png"_s.arg(variant), variant);
}

void CarrosselDestaques::bindScrolHorizontal(qreal position)
{
    if (!m_settingItems)
        pageChanged(position, true);
}

void CarrosselDestaques::pageChanged(qreal position, bool logView)
{
    if (!(m_pageWidth > 0))
        return;
    m_compBolinhas->setValor(pageIndex(position, m_pageWidth));
    // Read back from the indicator, so the page compared and logged is the one the dots show.
    const int index = m_compBolinhas->valor();
    // Scroll reports within one page end here, so a page is logged when it is entered, not at each
    // pixel.
    if (index == m_ultimoIndex)
        return;
    setUltimoIndex(index);
    // Dispatched after ultimoIndex is stored, because tutorialHandler() reads it.
    if (!TutorialUtils::acabou() && m_appEvents)
        m_appEvents->dispatchEvent(AppEvents::kScrollHorizontal);
    // The item of a single-item list was already logged by setDataProvider().
    if (logView && m_lista->count() > 1)
        logItem(m_ultimoIndex);
}

void CarrosselDestaques::lista_clickHandler(int index)
{
    // A second tap on the selected item passes this check and emits clicked() again, though
    // selectedIndex does not change.
    if (index < 0 || index >= m_lista->count())
        return;
    setSelectedIndex(index);
    emit clicked(index);
}

void CarrosselDestaques::tutorialHandler(const AppEvent &event)
{
    const QString atual = TutorialUtils::tutorialAtual();
    // The horizontal hint is done only on a page after the first, so the return to page 0 after a
    // new list does not complete it.
    if (event.type() == AppEvents::kScrollHorizontal && atual == QLatin1String(TutorialUtils::kHorizontal) &&
        m_ultimoIndex > 0) {
        TutorialUtils::setTutorialSwipeXAcabou();
        changeTutorial();
    } else if (event.type() == AppEvents::kScrollVertical && atual == QLatin1String(TutorialUtils::kVertical)) {
        TutorialUtils::setTutorialSwipeYAcabou();
        changeTutorial();
    }
}

void CarrosselDestaques::logItem(int row)
{
    const std::optional<MediaItemRecord> item = m_lista->at(row);
    // The log is held by a QPointer and may be gone by now.
    if (item && m_log)
        m_log->logCookie(item->mediaId(), item->postId());
}
