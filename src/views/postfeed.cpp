/*
 * Runs a feed of posts, one class serving photos and videos by its Kind. A request built from the
 * navigation data goes out through m_datasourceXML; the answer fills m_posts and the pager, and
 * the current post is handed to the footer, the header and the carousel. Paging calls
 * mudaItemAtual, which repeats that hand-over for the new index without a request. Footer changes
 * are written back into the list, so a post still has them when the user pages back to it.
 * Visibility flags change through setVisibility, which signals the surroundings only on a real
 * change.
 */
#include "views/postfeed.h"

#include <QLocale>
#include <QRandomGenerator>

#include "components/footer/footervelisadurvane.h"
#include "components/header/headervelisadurvane.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/dialog/alertcadastrar.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "components/renderelemento.h"
#include "components/vd/carrosseldestaques.h"
#include "components/vd/feedpager.h"
#include "components/vd/postlistmodel.h"
#include "events/appevents.h"
#include "platform/answerreaders.h"
#include "platform/appsettings.h"
#include "platform/facebookclient.h"
#include "platform/scripttext.h"
#include "drawnbutton.h"
#include "platform/viewnavigator.h"
#include "quelvo.h"
#include "utils/facebookmanagerutilsspreadium.h"
#include "utils/joomlautils.h"
#include "utils/sessionmanagerutils.h"
#include "utils/tutorialutils.h"
#include "views/viewnames.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// These keys serve both to read the navigation data and to name the request parameters, so
// changing one changes both sides.
const QString kIdElemento = u"id_elemento"_s;
const QString kIdBlogueira = u"id_blogueira"_s;
const QString kViewOrigem = u"view_origem"_s;
const QString kTipoElemento = u"tipo_elemento"_s;

bool isOne(const QString &text)
{
    return text == QLatin1String("1");
}

// A navigation data value as request text; a missing key is sent empty.
QString dataText(const QVariantMap &data, const QString &key)
{
    return data.contains(key) ? scriptText(data.value(key)) : QString();
}

// An address that can be passed on as a link or a picture: absolute http or https.
bool isWebAddress(const QString &text)
{
    // A text without a scheme, such as a.jpg, parses as a relative address with no host and is
    // refused. QUrl gives the scheme in lower case, so HTTP passes as well.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

QString webAddressOrEmpty(const QString &text)
{
    return isWebAddress(text) ? text : QString();
}

QString randomText()
{
    return QString::number(QRandomGenerator::global()->generateDouble(), 'g', QLocale::FloatingPointShortest);
}

} // namespace

// m_lista is built from m_appEvents, so m_appEvents has to be initialised first; C++ follows the
// declaration order of the members, not the order written here. Without a service host m_appEvents
// is null, which is why its later uses test it.
PostFeed::PostFeed(Kind kind, QObject *parent)
    : View(parent), m_kind(kind),
      m_appEvents(HTTPServiceOrvani::host() ? &HTTPServiceOrvani::host()->appEvents() : nullptr),
      m_lista(new CarrosselDestaques(m_appEvents, nullptr, this)),
      m_pager(new FeedPager(kind == Kind::Photos ? FeedPager::photoPolicy() : FeedPager::videoPolicy(), this)),
      m_posts(new PostListModel(this)), m_footer(new footerVelisaDurvane(this)),
      m_header(new headerVelisaDurvane(this)), m_botaoShare(new ShareDrawnButton(this)),
      m_trocarFotos(new DisablableDrawnButton(this)), m_datasourceXML(HTTPServiceOrvani::create())
{
    m_botaoShare->setIs_enabled(true);
    m_trocarFotos->setIs_enabled(true);
    connect(m_botaoShare, &DrawnButton::clicked, this, &PostFeed::btn_share_foto_clickHandler);
    connect(m_trocarFotos, &DrawnButton::clicked, this, &PostFeed::trocaFotosVideos);
    connect(m_lista, &CarrosselDestaques::clicked, this, [this] { lista_clickHandler(); });
    connect(m_footer, &footerVelisaDurvane::countsChanged, this, &PostFeed::writeBackFooter);
    connect(m_footer, &footerVelisaDurvane::flagsChanged, this, &PostFeed::writeBackFooter);
    m_datasourceXML->onResult(this, [this](const QVariant &answer) { xml_resultHandler(answer); });
    m_datasourceXML->onFault(this, [this](const QVariantMap &) { xml_faultHandler(); });
    connect(m_pager, &FeedPager::mudaItemAtual, this, &PostFeed::mudaItemAtual);
    connect(m_pager, &FeedPager::settled, this, &PostFeed::onSettled);
    connect(m_pager, &FeedPager::indexChanged, this, &PostFeed::postChanged);
    connect(m_posts, &PostListModel::countChanged, this, &PostFeed::postChanged);
    // A new index, a new post count and the explicit emits all arrive as postChanged, so the
    // neighbour pictures are recomputed from this one connection.
    connect(this, &PostFeed::postChanged, this, &PostFeed::updateNeighbours);
    // The dots stand at a fraction of the view height, so their position has to be computed again
    // whenever that height changes.
    connect(m_pager, &FeedPager::viewHeightChanged, this, [this] {
        m_lista->compBolinhas()->setTop(m_pager->viewHeight() * (m_footerVisible ? kDotsTopShown : kDotsTopHidden));
    });
}

PostFeed::~PostFeed()
{
    // The result and fault handlers capture this, so a request still running is given up before
    // the members are destroyed.
    m_datasourceXML->abortRequests();
}

void PostFeed::creationComplete()
{
    // A second call would add the event listeners again and send a second request.
    if (m_opened)
        return;
    m_opened = true;
    if (m_appEvents) {
        m_appEvents->addEventListener(AppEvents::kAtualizaVisibleShare, this,
                                      [this](AppEvent &) { funcao_atualizaVisibleShare(); });
    }
    // The stored flags enter the shared state only through init, so it has to run before acabou is
    // asked below.
    TutorialUtils::init();
    if (m_appEvents)
        m_appEvents->addEventListener(AppEvents::kDarShare, this, [this](AppEvent &) { onDarShare(); });
    if (TutorialUtils::acabou()) {
        m_lista->tutoSwipeHorizontal()->setVisible(false);
        m_lista->tutoSwipeVertical()->setVisible(false);
    }
    if (RequestServiceHost *host = HTTPServiceOrvani::host())
        host->setPopupWaiting(true);
    // Whether the post has a counterpart in the other feed is known only from the answer, so the
    // remembered flag starts false.
    m_mostraBtnFotos = false;
    setVisibility(&m_goOtherVisible, false);
    if (!isVideoFeed()) {
        if (quelvo *app = quelvo::instance()) {
            app->btnVoltar()->setVisible(true);
            app->btnVoltar()->setEnabled(true);
            app->btnVoltar()->setIncludeInLayout(true);
        }
    }
    const QVariant given = data();
    if (given.isValid() && !given.isNull()) {
        const QVariantMap map = given.toMap();
        // The footer and header take their ids from the navigation data now, so they already have
        // them while the request is under way.
        m_footer->readNavigationData(map);
        m_header->setId_elemento(dataText(map, kIdElemento));
        m_header->setTipo_elemento(dataText(map, kTipoElemento));
        m_header->setId_blogueira(dataText(map, kIdBlogueira));
    }
    send(getMinhaUrlProXML());
    // The answer decides whether the button to the photos stays.
    if (isVideoFeed())
        setVisibility(&m_goOtherVisible, true);
}

RequestUrl PostFeed::getMinhaUrlProXML()
{
    // This changes the view's data, not just the request: a feed opened without data keeps a map
    // holding only kVisaoSalvo = kChegouNull, and later calls find that map.
    if (!data().isValid() || data().isNull())
        setData(QVariantMap{{ViewNames::kVisaoSalvo, QString::fromLatin1(kChegouNull)}});
    const QVariantMap map = dataMap();
    RequestUrl url = JoomlaUtils::requestFrame(QString::fromLatin1(isVideoFeed() ? kVideos : kFotos2));
    // The type sent follows the kind of this feed, whatever the navigation data holds under the
    // same key. The random number makes repeated requests for the same post differ in their
    // address, so a cache that goes by address does not answer them.
    url.add(ViewNames::kVisaoSalvo, dataText(map, ViewNames::kVisaoSalvo))
        .add(kIdElemento, dataText(map, kIdElemento))
        .add(kIdBlogueira, dataText(map, kIdBlogueira))
        .add(kViewOrigem, dataText(map, kViewOrigem))
        .add(kTipoElemento, isVideoFeed() ? u"videos"_s : u"fotos"_s)
        .add(u"nada"_s, randomText())
        .add(JoomlaUtils::getUserCredentialPairs());
    return url;
}

bool PostFeed::atualiza(const QString &given)
{
    m_atualizaTerms << given;
    QString term = given;
    if (isVideoFeed())
        m_isBusca = !term.isEmpty();
    else if (term == QLatin1String(kOrigemPadrao))
        term.clear();
    // An empty map is a valid, non-null QVariant, so getMinhaUrlProXML does not put kChegouNull
    // into it and sends an empty kVisaoSalvo instead.
    if (!data().isValid() || data().isNull())
        setData(QVariantMap());
    // These three words are saved as kVisaoSalvo and not searched for. atualiza("vimDoMenu") sends
    // that word as kVisaoSalvo with an empty busca, while atualiza("bolo") leaves the data as it
    // is and sends busca=bolo.
    if (term == QLatin1String("vimDoHeadear") || term == QLatin1String("vimDoMenu") ||
        term == QLatin1String("inicio")) {
        QVariantMap map = dataMap();
        map.insert(ViewNames::kVisaoSalvo, term);
        setData(map);
        term.clear();
    }
    // An empty photo search says so too.
    if (!isVideoFeed())
        m_isBusca = !term.isEmpty();
    // The result handler picks the post at the pager's index, so this is what makes the reload
    // start at the first post.
    m_pager->setIndex(0);
    if (RequestServiceHost *host = HTTPServiceOrvani::host())
        host->setPopupWaiting(true);
    // Sets the header's search box along with m_caixaBusca, so the user sees the same text that
    // the request carries.
    setCaixaBusca(term);
    RequestUrl url = getMinhaUrlProXML();
    url.add(u"busca"_s, m_caixaBusca).add(u"refresh"_s, u"1"_s);
    send(url);
    return true;
}

void PostFeed::send(const RequestUrl &url)
{
    m_datasourceXML->setUrl(url);
    m_datasourceXML->send();
}

void PostFeed::xml_resultHandler(const QVariant &answer)
{
    if (RequestServiceHost *host = HTTPServiceOrvani::host())
        host->setPopupWaiting(false);
    const QList<PostRecord> posts = feedrecords::readPosts(answer);
    if (!isVideoFeed()) {
        using namespace answerreaders;
        // Without a verify entry in the answer the header's video button keeps its present state.
        const QVariant verify = first(child(gridData(answer), u"verify"_s));
        if (verify.isValid())
            m_header->setBtnVideosVisible(numberOf(child(verify, u"temVideo"_s)) != 0);
    }
    // Emptied before the two cases part, so the former post's media is gone in both; the case with
    // posts fills the carousel again at its end.
    m_lista->setDataProvider(QList<MediaItemRecord>());
    if (posts.isEmpty()) {
        // No post stays behind the empty screen: a swipe has nothing to page through.
        m_posts->clear();
        m_pager->setCount(0);
        m_itemAtual.reset();
        emit postChanged();
        if (m_isBusca)
            Alert::showMessage(qtTrId(kEmptySearch));
        // The empty-search message, if due, was shown just above; the first argument false keeps
        // escondeTudo from showing it twice.
        escondeTudo(false, true);
        return;
    }
    // Has to come before the lines for the single post: mostraTudo still uses the former post's
    // m_mostraBtnFotos, and the new value set below then corrects the button.
    mostraTudo();
    m_posts->setPosts(posts);
    m_pager->setCount(int(posts.size()));
    // A refresh may bring fewer posts: index 4 with 3 posts goes back to 0, which keeps the access
    // below in range. The list is known not to be empty here.
    if (m_pager->index() >= posts.size())
        m_pager->setIndex(0);
    m_itemAtual = posts.at(m_pager->index());
    emit postChanged();
    m_footer->showPost(*m_itemAtual);
    setVisibility(&m_shareVisible, shareSwitch());
    m_mostraBtnFotos = otherFeedFlag(*m_itemAtual);
    setVisibility(&m_goOtherVisible, m_mostraBtnFotos);
    setHeader(*m_itemAtual);
    m_lista->setDataProvider(m_itemAtual->filhos);
    m_pager->voltarAoMeio();
    m_pager->setCarregouTudo();
}

// A failed request leaves the same empty screen as an answer without posts, but no empty-search
// message, since nothing is known about the hits.
void PostFeed::xml_faultHandler()
{
    if (RequestServiceHost *host = HTTPServiceOrvani::host())
        host->setPopupWaiting(false);
    m_lista->setDataProvider(QList<MediaItemRecord>());
    m_posts->clear();
    m_pager->setCount(0);
    m_itemAtual.reset();
    emit postChanged();
    escondeTudo(false, true);
}

void PostFeed::mudaItemAtual()
{
    if (isVideoFeed()) {
        // Stopped ahead of the landscape test, so the pager's timer is cancelled in both
        // orientations.
        m_pager->timerVaiProSeguinte().stop();
        // In landscape the position has moved and the screen stays as it is.
        if (const ViewNavigator *n = navigator(); n && n->width() > n->height())
            return;
    }
    m_lista->setDataProvider(std::nullopt);
    // If the index has no post, the header, the footer and m_itemAtual keep the former one.
    const std::optional<PostRecord> post = m_posts->at(m_pager->index());
    if (post) {
        m_itemAtual = post;
        emit postChanged();
        m_footer->showPost(*post);
        m_mostraBtnFotos = otherFeedFlag(*post);
        setVisibility(&m_goOtherVisible, m_mostraBtnFotos);
        // On photos a tap can hide the controls (lista_clickHandler), and paging must not bring
        // the share button back, so the footer's state is asked too. The video feed has no such
        // tap.
        if (isVideoFeed())
            setVisibility(&m_shareVisible, shareSwitch());
        else
            setVisibility(&m_shareVisible, shareSwitch() && m_lista->isVisible() && m_footerVisible);
        setHeader(*post);
        m_lista->setDataProvider(post->filhos);
    }
    m_pager->voltarAoMeio();
}

void PostFeed::onSettled()
{
    SwipeHint *vertical = m_lista->tutoSwipeVertical();
    // The hint state is shared by the whole app, so the hints may have been completed on another
    // screen while this one was still showing.
    if (TutorialUtils::acabou() && vertical->isVisible())
        vertical->setVisible(false);
    // The video feed completes the vertical hint itself; the photo feed leaves that to the event
    // below. If the horizontal hint was already done, acabou turns true here and the event is not
    // sent.
    if (isVideoFeed() && vertical->isVisible()) {
        vertical->setVisible(false);
        TutorialUtils::setTutorialSwipeYAcabou();
    }
    if (!TutorialUtils::acabou() && m_appEvents)
        m_appEvents->dispatchEvent(AppEvents::kScrollVertical);
}

void PostFeed::lista_clickHandler()
{
    if (isVideoFeed())
        return;
    const qreal height = m_pager->viewHeight();
    // The footer's visibility is the state of the toggle: a tap hides the controls while it is
    // shown and brings them back while it is hidden.
    if (m_footerVisible) {
        setVisibility(&m_footerVisible, false);
        setHeaderVisible(false);
        setVisibility(&m_shareVisible, false);
        setVisibility(&m_goOtherVisible, false);
        m_lista->compBolinhas()->setTop(height * kDotsTopHidden);
        return;
    }
    // With the carousel hidden, the controls below stay hidden as well, so a tap cannot lay them
    // over an empty feed.
    const bool carousel = m_lista->isVisible();
    setVisibility(&m_footerVisible, carousel);
    setHeaderVisible(carousel);
    m_lista->compBolinhas()->setTop(height * kDotsTopShown);
    setVisibility(&m_shareVisible, shareSwitch() && carousel);
    // m_mostraBtnFotos remembers what the post allows and m_goOtherVisible what is on the screen;
    // keeping them apart lets this tap restore the button after the other one hid it.
    setVisibility(&m_goOtherVisible, m_mostraBtnFotos && carousel);
}

void PostFeed::escondeTudo(bool withMessage, bool keepHeader, bool keepCarousel)
{
    setVisibility(&m_footerVisible, false);
    setHeaderVisible(keepHeader);
    setVisibility(&m_shareVisible, false);
    m_lista->compBolinhas()->setTop(m_pager->viewHeight() * kDotsTopHidden);
    setVisibility(&m_footericonVisible, false);
    // keepCarousel counts only for photos. A hidden photo carousel also loses its input, and
    // mostraTudo has to give both back.
    if (isVideoFeed()) {
        setVisibility(&m_gVideoVisible, false);
        setVisibility(&m_trocarFotosVisible, false);
    } else {
        setVisibility(&m_goOtherVisible, false);
        m_lista->setVisible(keepCarousel);
        m_lista->setInputEnabled(keepCarousel);
    }
    if (withMessage && m_isBusca)
        Alert::showMessage(qtTrId(kEmptySearch));
}

void PostFeed::mostraTudo()
{
    setVisibility(&m_footerVisible, true);
    setHeaderVisible(true);
    setVisibility(&m_shareVisible, shareSwitch());
    m_lista->setVisible(true);
    m_lista->setInputEnabled(true);
    m_lista->compBolinhas()->setTop(m_pager->viewHeight() * kDotsTopShown);
    setVisibility(&m_footericonVisible, true);
    if (isVideoFeed()) {
        setVisibility(&m_gVideoVisible, true);
        setVisibility(&m_trocarFotosVisible, true);
    } else {
        setVisibility(&m_goOtherVisible, m_mostraBtnFotos);
        setVisibility(&m_contemvideoVisible, true);
    }
}

void PostFeed::trocaFotosVideos()
{
    ViewNavigator *n = navigator();
    if (!n || !m_itemAtual)
        return;
    // The direction follows the type of the post, not the kind of the feed: "videos" leads to the
    // photos and any other type, even an empty one, to the videos.
    const bool toPhotos = m_itemAtual->tipo_elemento == QLatin1String("videos");
    n->pushView(toPhotos ? ViewNames::kViewVelisaFotos : ViewNames::kViewVelisaVideos, m_footer->navigationData());
}

bool PostFeed::testaLogado(const QSharedPointer<HTTPServiceOrvani> &service, const std::optional<QString> &next)
{
    return AlertCadastrar::testaLogado(service, next);
}

std::optional<MediaItemRecord> PostFeed::sharedItem() const
{
    const MediaItemModel *items = m_lista->lista();
    if (!isVideoFeed())
        return items->at(m_lista->compBolinhas()->valor());
    // A negative selectedIndex means the first item: -1 gives row 0. Photos use the position of
    // the dots instead.
    const int selected = m_lista->selectedIndex();
    return items->at(selected >= 0 ? selected : 0);
}

void PostFeed::btn_share_foto_clickHandler()
{
    FacebookClient *client = FacebookManagerUtilsSpreadium::ensureClient();
    // The video feed does not take the share up again after the login.
    if (!testaLogado({}, isVideoFeed() ? std::nullopt
                                       : std::optional<QString>(QString::fromLatin1(SessionManagerUtils::kShare))))
        return;
    if (!client || !client->isSupported()) {
        // With no client or an empty notice the click ends without a message.
        const QString notice = client ? client->unsupportedShareNotice() : QString();
        if (!notice.isEmpty())
            Alert::showMessage(notice);
        return;
    }
    const quelvo *app = quelvo::instance();
    client->init(app ? app->getFacebookId() : QString(), QString());
    if (!client->isAuthenticated())
        client->authenticate(QString::fromLatin1(FacebookManagerUtilsSpreadium::kPermissions));
    const std::optional<MediaItemRecord> item = sharedItem();
    if (!item || !m_itemAtual)
        return;
    const QString appName = quelvo::isVelisa() ? u"Velisa Durvane"_s : u"Quelvo"_s;
    const QString media = qtTrId(m_itemAtual->tipo_elemento == QLatin1String("videos") ? "UM_VIDEO" : "UMA_FOTO");
    ShareContent content;
    content.name = qtTrId("COMPARTILHADO_POR") + u' ' + appName;
    content.caption = JoomlaUtils::usernameJoomla() + u' ' + qtTrId("COMPARTILHOU") + u' ' + media + u' ' +
                      qtTrId("DO_APLICATIVO") + u' ' + appName;
    content.description = qtTrId("BAIXE_AGORA") + u' ' + appName;
    // An address that cannot be built or is not http or https goes out empty, and the dialog still
    // opens with the texts.
    content.link = isVideoFeed() ? videoLink(*item).value_or(QString()) : webAddressOrEmpty(m_itemAtual->url);
    content.picture = webAddressOrEmpty(item->imagem.value_or(QString()));
    client->shareDialog(content);
}

void PostFeed::onDarShare()
{
    // One login resumes one share: only the feed on the screen answers.
    if (isActive())
        btn_share_foto_clickHandler();
}

void PostFeed::funcao_atualizaVisibleShare()
{
    setVisibility(&m_shareVisible, shareSwitch());
}

// Builds the link from the provider's host setting and a checked id. The pattern has to match the
// whole id, so one with a slash or an ampersand gives no link, as does any other tipo. With tipo
// "youtube" and idvideo "aB3_x" the link is the host followed by /watch?v=aB3_x.
std::optional<QString> PostFeed::videoLink(const MediaItemRecord &item)
{
    static const QRegularExpression youtubeId(QRegularExpression::anchoredPattern(u"[A-Za-z0-9_-]{1,64}"_s));
    // At most 18 digits keeps the number within a 64-bit integer, so toLongLong below cannot
    // overflow.
    static const QRegularExpression vimeoId(QRegularExpression::anchoredPattern(u"[0-9]{1,18}"_s));
    const AppSettings &settings = AppSettings::current();
    auto host = [&settings](const QString &key) {
        QString text = settings.value(key);
        // Cuts all trailing slashes, so that the path added later does not start with a double
        // one.
        while (text.endsWith(u'/'))
            text.chop(1);
        return text;
    };
    if (item.tipo == QLatin1String("youtube") && youtubeId.match(item.idvideo).hasMatch()) {
        const QString link = host(u"youtubeHost"_s) + u"/watch?v="_s + item.idvideo;
        return isWebAddress(link) ? std::optional<QString>(link) : std::nullopt;
    }
    if (item.tipo == QLatin1String("vimeo") && vimeoId.match(item.idvideo).hasMatch() &&
        item.idvideo.toLongLong() > 0) {
        // Going through the number drops leading zeros: "00123" becomes 123, while "000" is 0 and
        // was refused above.
        const QString link = host(u"vimeoHost"_s) + u'/' + QString::number(item.idvideo.toLongLong());
        return isWebAddress(link) ? std::optional<QString>(link) : std::nullopt;
    }
    return std::nullopt;
}

void PostFeed::updateNeighbours()
{
    const int count = m_posts->count();
    const int index = m_pager->index();
    QString anterior;
    QString seguinte;
    if (count > 0) {
        // The photo feed wraps at both ends, the video feed only from the last post to the first.
        // With 3 posts at index 0, photos get posts 2 and 1 as neighbours, while videos get no
        // previous one and post 1. A single photo post is its own neighbour on both sides.
        if (index != 0 || !isVideoFeed())
            anterior = m_posts->primeiraImagem(index == 0 ? count - 1 : index - 1);
        seguinte = m_posts->primeiraImagem(index + 1 >= count ? 0 : index + 1);
    }
    // One load can emit postChanged several times; this test lets neighboursChanged out only when
    // a picture differs.
    if (anterior == m_imagemAnterior && seguinte == m_imagemSeguinte)
        return;
    m_imagemAnterior = anterior;
    m_imagemSeguinte = seguinte;
    emit neighboursChanged();
}

void PostFeed::writeBackFooter()
{
    const int row = m_pager->index();
    std::optional<PostRecord> post = m_posts->at(row);
    // The pager may already stand on another post than the footer shows, as after a landscape
    // swipe in mudaItemAtual. The id test keeps the counts of one post from being written into
    // another.
    if (!post || post->id_elemento != m_footer->id_elemento())
        return;
    post->curtidas = m_footer->curtidasText();
    post->comentarios = m_footer->comentariosText();
    post->curti = m_footer->eu_curti() ? u"1"_s : u"0"_s;
    post->comentei = m_footer->eu_comentei() ? u"1"_s : u"0"_s;
    post->salvei = m_footer->eu_salvei() ? u"1"_s : u"0"_s;
    m_posts->updatePost(row, *post);
    // m_itemAtual is a copy, not a reference into the model, so it needs the new values as well.
    if (m_itemAtual && m_itemAtual->id_elemento == post->id_elemento)
        m_itemAtual = post;
}

void PostFeed::setHeader(const PostRecord &post)
{
    m_header->setId_elemento(post.id_elemento);
    m_header->setTipo_elemento(post.tipo_elemento);
    m_header->setId_blogueira(post.id_blogueira);
}

bool PostFeed::headerVisible() const
{
    return m_header->isVisible();
}

void PostFeed::setHeaderVisible(bool on)
{
    // The header object holds this state itself, so setVisibility cannot serve here; the rule of
    // signalling only a real change is the same.
    if (on == m_header->isVisible())
        return;
    m_header->setVisible(on);
    emit surroundingsChanged();
}

void PostFeed::setCaixaBusca(const QString &text)
{
    m_caixaBusca = text;
    m_header->caixaBusca()->setText(text);
}

bool PostFeed::shareSwitch() const
{
    return RenderElemento::botaoShareFacebook();
}

bool PostFeed::otherFeedFlag(const PostRecord &post) const
{
    // Only the exact text "1" counts as yes; an empty or any other value hides the button to the
    // other feed.
    return isOne(isVideoFeed() ? post.tem_foto : post.tem_video);
}

void PostFeed::setVisibility(bool *member, bool on)
{
    // The pointer must refer to one of this feed's flags and is not tested for null.
    if (*member == on)
        return;
    *member = on;
    emit surroundingsChanged();
}

void PostFeed::setFooterVisible(bool on)
{
    setVisibility(&m_footerVisible, on);
}

void PostFeed::setShareVisible(bool on)
{
    setVisibility(&m_shareVisible, on);
}

void PostFeed::setGoOtherVisible(bool on)
{
    // The remembered flag is set too; otherwise the next pair of taps on a photo would bring back
    // the former value.
    m_mostraBtnFotos = on;
    setVisibility(&m_goOtherVisible, on);
}
