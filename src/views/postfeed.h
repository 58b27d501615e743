#pragma once

#include <QSharedPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "components/vd/postrecord.h"
#include "platform/requesturl.h"
#include "platform/view.h"

class AppEvent;
class CarrosselDestaques;
class DisablableDrawnButton;
class EventDispatcher;
class FeedPager;
class HTTPServiceOrvani;
class PostListModel;
class ShareDrawnButton;
class footerVelisaDurvane;
class headerVelisaDurvane;
Q_MOC_INCLUDE("components/footer/footervelisadurvane.h")
Q_MOC_INCLUDE("components/header/headervelisadurvane.h")
Q_MOC_INCLUDE("drawnbutton.h")
Q_MOC_INCLUDE("components/vd/carrosseldestaques.h")
Q_MOC_INCLUDE("components/vd/feedpager.h")
Q_MOC_INCLUDE("components/vd/postlistmodel.h")

// The feed mechanism shared by the photo feed and the video feed: the feed request with its navigation
// data, the posts of the last answer (a list model of post records), the vertical pager, the post
// change that fills the footer, the header and the carousel, hiding and showing the post's
// surroundings, the search, the switch to the other feed on the same post and the share.
//
// The two kinds differ in their request ("fotos2" with "fotos", "videos" with "videos"), in how
// they page (the photo feed wraps both ways and changes at once; the video feed springs back on the
// first post and changes after a delay), in which flag shows the button to the other feed
// (`tem_video`, `tem_foto`), in the header's videos tab (read from the photo answer only), in the tap
// on the post (the photo feed hides its surroundings) and in the share link.
class PostFeed : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(CarrosselDestaques *lista READ lista CONSTANT)
    Q_PROPERTY(FeedPager *paidaimagem READ paidaimagem CONSTANT)
    Q_PROPERTY(PostListModel *meuArrayComTodoXML READ meuArrayComTodoXML CONSTANT)
    Q_PROPERTY(footerVelisaDurvane *footer READ footer CONSTANT)
    Q_PROPERTY(headerVelisaDurvane *header READ header CONSTANT)
    Q_PROPERTY(ShareDrawnButton *botaoShare READ botaoShare CONSTANT)
    Q_PROPERTY(DisablableDrawnButton *trocarFotos READ trocarFotos CONSTANT)
    Q_PROPERTY(bool isVideoFeed READ isVideoFeed CONSTANT)
    Q_PROPERTY(bool footerVisible READ footerVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool headerVisible READ headerVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool goOtherVisible READ goOtherVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool footericonVisible READ footericonVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool contemvideoVisible READ contemvideoVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool gVideoVisible READ gVideoVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool trocarFotosVisible READ trocarFotosVisible NOTIFY surroundingsChanged)
    Q_PROPERTY(bool hasPost READ hasPost NOTIFY postChanged)
    Q_PROPERTY(QString imagemAnterior READ imagemAnterior NOTIFY neighboursChanged)
    Q_PROPERTY(QString imagemSeguinte READ imagemSeguinte NOTIFY neighboursChanged)
public:
    enum class Kind { Photos, Videos };

    static constexpr const char *kFotos2 = "fotos2";
    static constexpr const char *kVideos = "videos";
    static constexpr const char *kOrigemPadrao = "origemPadrao";
    static constexpr const char *kChegouNull = "chegouNull";
    static constexpr const char *kEmptySearch = "RESULTA_DA_BUSCA_VAZIA";
    // The dot indicator's distance from the top, in view heights, with and without the surroundings.
    static constexpr qreal kDotsTopShown = 0.102;
    static constexpr qreal kDotsTopHidden = 0.03;

    ~PostFeed() override;

    Kind kind() const { return m_kind; }
    bool isVideoFeed() const { return m_kind == Kind::Videos; }
    CarrosselDestaques *lista() const { return m_lista; }
    FeedPager *paidaimagem() const { return m_pager; }
    PostListModel *meuArrayComTodoXML() const { return m_posts; }
    // The post footer: the shown post's counts, flags and texts; a like or a save made there is
    // written back into the post's row.
    footerVelisaDurvane *footer() const { return m_footer; }
    // The round share button and the button to the other feed.
    ShareDrawnButton *botaoShare() const { return m_botaoShare; }
    DisablableDrawnButton *trocarFotos() const { return m_trocarFotos; }
    HTTPServiceOrvani *datasourceXML() const { return m_datasourceXML.data(); }

    // The feed request: the action with the navigation data, "nada" and the credentials suffix.
    RequestUrl getMinhaUrlProXML();
    // Reloads from the first post; a term other than the origin words is a search.
    bool atualiza(const QString &term = QString()) override;
    // The terms of every reload asked for, in order.
    QStringList atualizaTerms() const { return m_atualizaTerms; }

    // The answer and the fault of the feed request.
    void xml_resultHandler(const QVariant &answer);
    void xml_faultHandler();

    // Shows the post at the pager's position.
    Q_INVOKABLE void mudaItemAtual();
    // A tap on the post: the photo feed hides or shows the post's surroundings.
    Q_INVOKABLE void lista_clickHandler();
    // Hides everything but what the flags keep; withMessage shows the empty-search message.
    void escondeTudo(bool withMessage = false, bool keepHeader = false, bool keepCarousel = false);
    void mostraTudo();
    // Opens the other feed on the current post.
    Q_INVOKABLE void trocaFotosVideos();
    // The share button, and the login-resumed share.
    Q_INVOKABLE void btn_share_foto_clickHandler();
    // The share switch of the device check.
    void funcao_atualizaVisibleShare();
    // The login gate of the share.
    bool testaLogado(const QSharedPointer<HTTPServiceOrvani> &service = {},
                     const std::optional<QString> &next = std::nullopt);

    // The shown post, none without posts.
    const std::optional<PostRecord> &itemAtual() const { return m_itemAtual; }
    bool hasPost() const { return m_itemAtual.has_value(); }
    bool isBusca() const { return m_isBusca; }
    bool mostraBtnFotos() const { return m_mostraBtnFotos; }

    bool footerVisible() const { return m_footerVisible; }
    bool headerVisible() const;
    bool shareVisible() const { return m_shareVisible; }
    bool goOtherVisible() const { return m_goOtherVisible; }
    bool footericonVisible() const { return m_footericonVisible; }
    bool contemvideoVisible() const { return m_contemvideoVisible; }
    bool gVideoVisible() const { return m_gVideoVisible; }
    bool trocarFotosVisible() const { return m_trocarFotosVisible; }
    // The first picture of the post above and below the shown one (what a drag brings into view).
    // Announced only when one of them changes, so that a page keeps loading what it shows.
    QString imagemAnterior() const { return m_imagemAnterior; }
    QString imagemSeguinte() const { return m_imagemSeguinte; }

    // The feed header: the tabs and the search box; the feed writes the shown post into it.
    headerVelisaDurvane *header() const { return m_header; }
    // The term of the last reload.
    QString caixaBusca() const { return m_caixaBusca; }

    // The share link of a media item of the video feed: the YouTube watch page or the Vimeo page
    // (hosts from the settings "youtubeHost" and "vimeoHost") of a valid id; none for another kind or an invalid id.
    static std::optional<QString> videoLink(const MediaItemRecord &item);

signals:
    void surroundingsChanged();
    void postChanged();
    void neighboursChanged();
    void footerChanged();

protected:
    explicit PostFeed(Kind kind, QObject *parent = nullptr);
    void creationComplete() override;
    // What the video feed's full screen switches.
    void setFooterVisible(bool on);
    void setHeaderVisible(bool on);
    void setShareVisible(bool on);
    // The button to the other feed, with `_mostraBtnFotos`.
    void setGoOtherVisible(bool on);
    bool shareSwitch() const;
    bool otherFeedFlag(const PostRecord &post) const;

private:
    QVariantMap dataMap() const { return data().toMap(); }
    void send(const RequestUrl &url);
    void writeBackFooter();
    void setHeader(const PostRecord &post);
    void setCaixaBusca(const QString &text);
    void onSettled();
    void onDarShare();
    void setVisibility(bool *member, bool on);
    std::optional<MediaItemRecord> sharedItem() const;
    void updateNeighbours();

    Kind m_kind;
    EventDispatcher *m_appEvents = nullptr;
    CarrosselDestaques *m_lista;
    FeedPager *m_pager;
    PostListModel *m_posts;
    footerVelisaDurvane *m_footer;
    headerVelisaDurvane *m_header;
    ShareDrawnButton *m_botaoShare;
    DisablableDrawnButton *m_trocarFotos;
    QSharedPointer<HTTPServiceOrvani> m_datasourceXML;
    std::optional<PostRecord> m_itemAtual;
    QString m_imagemAnterior;
    QString m_imagemSeguinte;
    QString m_caixaBusca;
    QStringList m_atualizaTerms;
    bool m_isBusca = false;
    bool m_mostraBtnFotos = false;
    bool m_opened = false;
    bool m_footerVisible = true;
    bool m_shareVisible = false;
    bool m_goOtherVisible = false;
    bool m_footericonVisible = true;
    bool m_contemvideoVisible = true;
    bool m_gVideoVisible = true;
    bool m_trocarFotosVisible = true;
};
