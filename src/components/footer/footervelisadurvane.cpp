/*
 * Keeps one post's counts, flags and identity and mirrors them on four buttons. A heart or star
 * tap goes to the footer's own controller; its event reaches an own* handler, which dispatches an
 * app-wide event, and that comes back to the *EmAlgumaTela handlers of the footers listening, this
 * one included. Balloon and see-post taps push a screen with the post's values instead. Setters
 * may run before creationComplete(), which adds the app listeners and captions once. Counts are
 * held as text, since a caption or a leading space can be part of them.
 */
#include "components/footer/footervelisadurvane.h"

#include "components/cache/imagecache.h"
#include "components/vd/postrecord.h"
#include "events/acabei_de_comentar_event.h"
#include "events/acabei_de_curtir_event.h"
#include "events/acabei_de_salvar_event.h"
#include "platform/scripttext.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "views/viewnames.h"

#include <QLocale>
#include <cmath>

namespace {

// The kinds of post whose events every footer of the post follows.
bool isPostKind(const QString &tipo)
{
    // The match is exact and case-sensitive: "foto" and "fotos" pass, "Fotos" does not.
    static const QStringList kinds{QStringLiteral("fotos"), QStringLiteral("videos"), QStringLiteral("foto"),
                                   QStringLiteral("video")};
    return kinds.contains(tipo);
}

// A kept count text as a number: not a number gives NaN.
double numberOfText(const QString &text)
{
    // The C locale keeps the point as decimal sign whatever the device's language. Trimming
    // matters because ownCurtir() keeps its count with a leading space: " 5" must read as 5. A
    // caption kept in place of a count fails to parse and gives NaN.
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? value : std::nan("");
}

// A count as the footer keeps it: its shortest decimal text, "0" for what is not a number.
QString countText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The fewest digits that read back as the same double, so 12 gives "12" with no decimals.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A kept count plus one; a text that is not a number counts as 0.
QString plusOne(const QString &kept)
{
    const double value = numberOfText(kept);
    // Traced: " 5" gives "6", while "" or the comment caption counts as 0 and gives "1".
    return countText((std::isfinite(value) ? value : 0) + 1);
}

// Empties a text that is exactly "undefined", so that a script's missing value is not shown as a
// word.
QString definedText(const QString &value)
{
    return value == QLatin1String("undefined") ? QString() : value;
}

// A bool is taken as it is; otherwise only the text form "1" is true. The integer 1 therefore sets
// a flag, while 2, the text "true" and a missing value do not.
bool flagOf(const QVariant &value)
{
    return value.typeId() == QMetaType::Bool ? value.toBool() : value.toString() == QLatin1String("1");
}

EventDispatcher *appEvents()
{
    quelvo *app = quelvo::instance();
    return app ? app->events() : nullptr;
}

// Gives an empty name when there is no app or no active view, so the click handlers need no null
// checks of their own before comparing.
QString activeViewClass()
{
    quelvo *app = quelvo::instance();
    View *active = app ? app->mainvn()->activeView() : nullptr;
    return active ? active->className() : QString();
}

} // namespace

footerVelisaDurvane::footerVelisaDurvane(QObject *parent)
    : QObject(parent), m_controle(Controle_de_interacao::create()), m_btnCoracao(new CoracaoDrawnButton(this)),
      m_btnBalao(new BalaoDrawnButton(this)), m_btnEstrela(new EstrelaDrawnButton(this)),
      m_btnVerPost(new VerPostDrawnButton(this)), m_appListeners(new QObject(this))
{
    connect(m_btnCoracao, &DrawnButton::clicked, this, &footerVelisaDurvane::coracaoClicked);
    // The star calls salvar() at each click, whatever the saved flag says; the heart goes through
    // coracaoClicked(), which looks at the liked flag first.
    connect(m_btnEstrela, &DrawnButton::clicked, this, [this] { m_controle->salvar(); });
    connect(m_btnBalao, &DrawnButton::clicked, this, &footerVelisaDurvane::balaoClicked);
    connect(m_btnVerPost, &DrawnButton::clicked, this, &footerVelisaDurvane::verPostClicked);

    // The same event names are used on two dispatchers. These listeners hear only this footer's
    // controller, from construction on; the app-wide ones are added in creationComplete() on the
    // app's dispatcher.
    EventDispatcher &own = m_controle->events();
    own.addEventListener(QString(Acabei_De_Curtir_Event::ACABEI_DE_CURTIR), this, [this](AppEvent &) { ownCurtir(); });
    own.addEventListener(QString(Acabei_De_Comentar_Event::ACABEI_DE_COMENTAR), this,
                         [this](AppEvent &) { ownComentar(); });
    own.addEventListener(QString(Acabei_De_Salvar_Event::ACABEI_DE_SALVAR), this, [this](AppEvent &) { ownSalvar(); });
}

footerVelisaDurvane::~footerVelisaDurvane() = default;

double footerVelisaDurvane::curtidas() const
{
    // Gives NaN while no count has been set, since the kept text is then empty.
    return numberOfText(m_curtidas);
}

void footerVelisaDurvane::setCurtidas(double value)
{
    // The value becomes text first, so 0 and NaN both end as "0" and show the prompt, while 7
    // shows "7". The kept text stays "0" and does not become the prompt.
    m_curtidas = countText(value);
    m_btnCoracao->setText(m_curtidas == QLatin1String("0") ? QString::fromLatin1(CoracaoDrawnButton::kPrompt)
                                                           : m_curtidas);
    emit countsChanged();
}

double footerVelisaDurvane::comentarios() const
{
    return numberOfText(m_comentarios);
}

void footerVelisaDurvane::setComentarios(double value)
{
    // NaN > 0 is false, so NaN, zero and negative counts all take the caption. The caption is kept
    // as the count's text and comentarios() then reads NaN; passed on through navigation data,
    // that NaN leads to the caption again.
    const bool some = value > 0;
    m_comentarios = some ? countText(value) : qtTrId("COMENTAR");
    m_btnBalao->setCheio(some);
    m_btnBalao->setQuantidade(m_comentarios);
    emit countsChanged();
}

void footerVelisaDurvane::setEu_curti(bool value)
{
    m_eu_curti = value;
    emit flagsChanged();
}

void footerVelisaDurvane::setEu_comentei(bool value)
{
    m_eu_comentei = value;
    emit flagsChanged();
}

void footerVelisaDurvane::setEu_salvei(bool value)
{
    m_eu_salvei = value;
    emit flagsChanged();
}

void footerVelisaDurvane::setId_elemento(const QString &value)
{
    m_id_elemento = value;
    // curtir() and salvar() take no arguments, so the controller must be given each identity
    // change here or it would act on the previous post.
    m_controle->setId_elemento(value);
    emit identityChanged();
    // Each call starts a new picture load, even for the same id. In the personality edition the
    // address is empty and no load starts.
    const QString address = getUrlDaFotoDaBlog();
    if (!address.isEmpty())
        loadBlogPicture(QUrl(address, QUrl::StrictMode), false);
}

void footerVelisaDurvane::setTipo_elemento(const QString &value)
{
    m_tipo_elemento = value;
    m_controle->setTipo_elemento(value);
    emit identityChanged();
}

void footerVelisaDurvane::setId_blogueira(const QString &value)
{
    m_id_blogueira = value;
    m_controle->setId_blogueira(value);
    emit identityChanged();
}

void footerVelisaDurvane::setNome_blog(const QString &value)
{
    m_nome_blog = definedText(value);
    emit textsChanged();
}

void footerVelisaDurvane::setTitulo(const QString &value)
{
    m_titulo = definedText(value);
    emit textsChanged();
}

void footerVelisaDurvane::setTxt_tempo(const QString &value)
{
    m_txt_tempo = definedText(value);
    emit textsChanged();
}

void footerVelisaDurvane::setImgBlog(const QString &value)
{
    m_imgBlog = value;
    emit textsChanged();
}

void footerVelisaDurvane::setEscondeGrupoDoTitulo(bool value)
{
    m_escondeGrupoDoTitulo = value;
    m_grupoDoTituloCollapsed = true;
    emit grupoDoTituloChanged();
}

bool footerVelisaDurvane::footerQuelvoVisible() const
{
    return !quelvo::isVelisa();
}

void footerVelisaDurvane::setImgBloggVisible(bool visible)
{
    m_imgBloggVisible = visible && !quelvo::isVelisa();
    emit imgBloggChanged();
}

QString footerVelisaDurvane::getUrlDaFotoDaBlog() const
{
    if (quelvo::isVelisa())
        return QString();
    RequestUrl url(JoomlaUtils::joomlaUrlBase() + QStringLiteral("index.php/pt/"));
    url.add({{QStringLiteral("option"), QStringLiteral("com_xml_request")},
             {QStringLiteral("view"), QStringLiteral("requesttables")},
             {QStringLiteral("tmpl"), QStringLiteral("raw")},
             {QStringLiteral("action"), QStringLiteral("img_blog")},
             {QStringLiteral("id_post"), m_id_elemento}});
    // The callers parse this text in strict mode, which rejects characters such as a raw space, so
    // it has to be fully encoded.
    return url.toQUrl().toString(QUrl::FullyEncoded);
}

QUrl footerVelisaDurvane::fallbackBlogPictureUrl() const
{
    // Encoding the id keeps it inside the file name: an id "a/b" gives "blog-a%2Fb.png" and not a
    // further folder.
    const QByteArray path =
        "images/fotosDasBlogueirasNoFooter/blog-" + QUrl::toPercentEncoding(m_id_blogueira) + ".png";
    return QUrl(JoomlaUtils::joomlaUrlBase()).resolved(QUrl::fromEncoded(path, QUrl::StrictMode));
}

void footerVelisaDurvane::loadBlogPicture(const QUrl &url, bool fallback)
{
    // Only the latest address counts: an earlier load's answer goes nowhere.
    delete m_pictureLoad;
    m_pictureLoad = new QObject(this);
    m_blogPictureUrl = url;
    // Blanks the previous post's picture at once, so it is not shown under the new post while the
    // load runs.
    setBlogPicture(QImage());
    // The fallback address is built only when the first load fails, so it uses the blogger id held
    // at that moment. This matters because showPost() sets the element id, which starts the load,
    // before the blogger id.
    ImageCache::getInstance()->cache()->load(url, m_pictureLoad, [this, fallback](bool ok, const QByteArray &bytes) {
        // Bytes that are not a picture give a null image, so an answer that arrives well but holds
        // something else also leads to the fallback.
        const QImage picture = ok ? QImage::fromData(bytes) : QImage();
        // The fallback flag ends the chain after two addresses: the post's, then the blogger's,
        // then the picture stays blank.
        if (!picture.isNull())
            setBlogPicture(picture);
        else if (!fallback)
            loadBlogPicture(fallbackBlogPictureUrl(), true);
    });
}

void footerVelisaDurvane::setBlogPicture(const QImage &picture)
{
    m_blogPicture = picture;
    emit imgBloggChanged();
}

void footerVelisaDurvane::showPost(const PostRecord &post)
{
    setComentarios(feedrecords::wholeNumber(post.comentarios));
    setEu_comentei(post.comentei == QLatin1String("1"));
    setEu_curti(post.curti == QLatin1String("1"));
    setEu_salvei(post.salvei == QLatin1String("1"));
    setCurtidas(feedrecords::wholeNumber(post.curtidas));
    setTitulo(post.titulo);
    setTxt_tempo(post.txt_tempo);
    setNome_blog(post.nome_blog);
    setId_elemento(post.id_elemento);
    setTipo_elemento(post.tipo_elemento);
    setId_blogueira(post.id_blogueira);
}

void footerVelisaDurvane::readNavigationData(const QVariantMap &data)
{
    // A missing key gives an invalid variant, which reads as 0 here and as false in flagOf(); an
    // absent count thus shows the caption.
    setComentarios(data.value(QStringLiteral("comentarios")).toDouble());
    setEu_comentei(flagOf(data.value(QStringLiteral("eu_comentei"))));
    setEu_curti(flagOf(data.value(QStringLiteral("eu_curti"))));
    setEu_salvei(flagOf(data.value(QStringLiteral("eu_salvei"))));
    setCurtidas(data.value(QStringLiteral("curtidas")).toDouble());
    // With the QString() default, a missing key reaches scriptText() as an empty text and not as
    // an invalid variant.
    setTitulo(scriptText(data.value(QStringLiteral("titulo"), QString())));
    setTxt_tempo(scriptText(data.value(QStringLiteral("txt_tempo"), QString())));
    setNome_blog(scriptText(data.value(QStringLiteral("nome_blog"), QString())));
    setId_elemento(scriptText(data.value(QStringLiteral("id_elemento"), QString())));
    setTipo_elemento(scriptText(data.value(QStringLiteral("tipo_elemento"), QString())));
    setId_blogueira(scriptText(data.value(QStringLiteral("id_blogueira"), QString())));
}

QVariantMap footerVelisaDurvane::commentScreenData() const
{
    return {{QStringLiteral("comentarios"), comentarios()},     {QStringLiteral("eu_comentei"), m_eu_comentei},
            {QStringLiteral("eu_curti"), m_eu_curti},           {QStringLiteral("eu_salvei"), m_eu_salvei},
            {QStringLiteral("curtidas"), curtidas()},           {QStringLiteral("titulo"), m_titulo},
            {QStringLiteral("txt_tempo"), m_txt_tempo},         {QStringLiteral("id_elemento"), m_id_elemento},
            {QStringLiteral("tipo_elemento"), m_tipo_elemento}, {QStringLiteral("id_blogueira"), m_id_blogueira}};
}

QVariantMap footerVelisaDurvane::navigationData() const
{
    // The comment screen gets ten values without the blog name; adding it here makes the eleven
    // that readNavigationData() reads.
    QVariantMap data = commentScreenData();
    data.insert(QStringLiteral("nome_blog"), m_nome_blog);
    return data;
}

void footerVelisaDurvane::creationComplete()
{
    // Later calls do nothing, so the buttons' first-shown steps run once and captions do not
    // overwrite counts written since.
    if (m_started)
        return;
    m_started = true;
    // The buttons are shown with the footer: their own first-shown steps come before its captions.
    for (DrawnButton *button : {static_cast<DrawnButton *>(m_btnCoracao), static_cast<DrawnButton *>(m_btnBalao),
                                static_cast<DrawnButton *>(m_btnEstrela), static_cast<DrawnButton *>(m_btnVerPost)})
        button->firstShown();
    if (EventDispatcher *events = appEvents()) {
        // Removing by type and context before adding keeps one listener per type for this footer.
        // m_appListeners is the context of these three alone, so the removal has nothing else of
        // the footer's to take away.
        const auto listen = [this, events](const QString &type,
                                           void (footerVelisaDurvane::*handler)(const AppEvent &)) {
            events->removeEventListeners(type, m_appListeners);
            events->addEventListener(type, m_appListeners, [this, handler](AppEvent &e) { (this->*handler)(e); });
        };
        listen(QString(Acabei_De_Comentar_Event::ACABEI_DE_COMENTAR), &footerVelisaDurvane::cometaramEmAlgumaTela);
        listen(QString(Acabei_De_Salvar_Event::ACABEI_DE_SALVAR), &footerVelisaDurvane::salvaramEmAlgumaTela);
        listen(QString(Acabei_De_Curtir_Event::ACABEI_DE_CURTIR), &footerVelisaDurvane::curtiramEmAlgumaTela);
    }
    // A count the screen wrote before the layout was built stays on the balloon.
    if (m_comentarios.isEmpty())
        m_btnBalao->writeText(qtTrId("COMENTAR"));
    m_btnEstrela->writeText(QStringLiteral(" ") + qtTrId("SALVAR"));
    m_btnCoracao->setPrompt(QStringLiteral(" ") + qtTrId("CURTIR"));
    m_btnVerPost->writeText(qtTrId("VER_POST"));
    // The member starts as true without asking for the edition; passing it back through its setter
    // applies that rule and notifies the layout.
    setImgBloggVisible(m_imgBloggVisible);
    // An address already present means setId_elemento() has started a load, which a second call
    // would drop and begin again.
    if (m_blogPictureUrl.isEmpty() && !quelvo::isVelisa())
        loadBlogPicture(QUrl(getUrlDaFotoDaBlog(), QUrl::StrictMode), false);
}

void footerVelisaDurvane::iconRowCompleted(qreal rowWidth)
{
    if (m_sized)
        return;
    m_sized = true;
    quelvo *app = quelvo::instance();
    if (!app)
        return;
    // Picks the app's short side in either orientation. For an app of 400 by 800 with a row of
    // 400, the height is not below the row, so the width 400 gives 74; turned to 800 by 400 with a
    // row of 800, the height 400 gives 74 again.
    const qreal reference = app->height() < rowWidth ? app->height() : app->width();
    m_meuTamanho = kButtonShare * reference;
    emit meuTamanhoChanged();
}

bool footerVelisaDurvane::matches(const AppEvent &event) const
{
    // The kind tested is the event's, not this footer's: a footer holding "foto" still follows an
    // event of kind "fotos" with the same id.
    const Acabei_De_Curtir_Event read = Acabei_De_Curtir_Event::from(event);
    return read.fieldText(QStringLiteral("id_elemento")) == m_id_elemento &&
           isPostKind(read.fieldText(QStringLiteral("tipo_elemento")));
}

void footerVelisaDurvane::curtiramEmAlgumaTela(const AppEvent &event)
{
    // With "4" and a false flag, a matching event sets the flag and gives "5"; the same event
    // again finds the flag true and leaves "5".
    if (matches(event) && !m_eu_curti) {
        setEu_curti(true);
        m_curtidas = plusOne(m_curtidas);
        emit countsChanged();
    }
    m_btnCoracao->setCheio(m_eu_curti);
    m_btnCoracao->setText(m_curtidas);
}

void footerVelisaDurvane::cometaramEmAlgumaTela(const AppEvent &event)
{
    if (matches(event)) {
        // Unlike a like, each matching event adds one, even when the flag is already true. That is
        // why ownComentar() can set the flag before it dispatches, while ownCurtir() cannot.
        setEu_comentei(true);
        m_comentarios = plusOne(m_comentarios);
        emit countsChanged();
    }
    m_btnBalao->setCheio(m_eu_comentei);
    m_btnBalao->writeText(m_comentarios);
}

void footerVelisaDurvane::salvaramEmAlgumaTela(const AppEvent &event)
{
    if (matches(event))
        setEu_salvei(true);
    m_btnEstrela->setCheio(m_eu_salvei);
}

// Every footer's handlers hear the event; this footer's counts the like while its flag is still
// false, and the flag is set for a footer of another kind too.
void footerVelisaDurvane::ownCurtir()
{
    // The dispatch must stay ahead of setEu_curti(true): with the flag already set, this footer's
    // own app handler would skip its plus one and "4" would stay 4.
    Acabei_De_Curtir_Event event;
    event.setId_elemento(m_id_elemento);
    event.setTipo_elemento(m_tipo_elemento);
    if (EventDispatcher *events = appEvents())
        event.dispatchOn(*events);
    setEu_curti(true);
    m_btnCoracao->setCheio(true);
    // Adds nothing, since the app handler has already counted: "5" only becomes " 5". A text that
    // is not a number becomes " 0".
    const double kept = numberOfText(m_curtidas);
    m_curtidas = QStringLiteral(" ") + countText(std::isfinite(kept) ? kept : 0);
    m_btnCoracao->setText(m_curtidas);
    emit countsChanged();
}

void footerVelisaDurvane::ownComentar()
{
    setEu_comentei(true);
    Acabei_De_Comentar_Event event;
    event.setId_elemento(m_id_elemento);
    event.setTipo_elemento(m_tipo_elemento);
    if (EventDispatcher *events = appEvents())
        event.dispatchOn(*events);
}

void footerVelisaDurvane::ownSalvar()
{
    setEu_salvei(true);
    Acabei_De_Salvar_Event event;
    event.setId_elemento(m_id_elemento);
    event.setTipo_elemento(m_tipo_elemento);
    if (EventDispatcher *events = appEvents())
        event.dispatchOn(*events);
}

void footerVelisaDurvane::coracaoClicked()
{
    // A tap on a liked post is ignored, so it neither sends another like nor takes the like back.
    if (!m_eu_curti)
        m_controle->curtir();
}

void footerVelisaDurvane::balaoClicked()
{
    // Keeps a second comment screen from being stacked on the one already shown.
    if (activeViewClass() == ViewNames::kComentarios)
        return;
    if (quelvo *app = quelvo::instance())
        app->mainvn()->pushView(QString(ViewNames::kComentarios), commentScreenData());
    // Nothing in this class turns the picture on again; a screen that wants it back must set
    // imgBloggVisible itself.
    setImgBloggVisible(false);
}

void footerVelisaDurvane::verPostClicked()
{
    if (activeViewClass() == ViewNames::kViewVelisaHtmlRenderer)
        return;
    QVariantMap data = navigationData();
    // The personality edition has no picture address, so the key is left out there and not sent
    // empty.
    if (!quelvo::isVelisa())
        data.insert(QStringLiteral("imgBlog"), getUrlDaFotoDaBlog());
    if (quelvo *app = quelvo::instance())
        app->mainvn()->pushView(QString(ViewNames::kViewVelisaHtmlRenderer), data);
}
