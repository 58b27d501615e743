#pragma once

#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "components/webpaneuicomponent.h"
#include "platform/view.h"

class Alert;
class footerVelisaDurvane;
Q_MOC_INCLUDE("components/footer/footervelisadurvane.h")

// The post page: the server's page of one post ("html_post2") in the layout's web-view holder,
// with the post's footer under it. Pushed by a footer's see-post button with the post's values.
//
// The page's address is built when the data arrives, every value encoded. The page may call
// "fnCalledFromJS" with an http(s) address, which opens in the system browser and comes back to
// the page as the answer. The screen takes the web view out of sight while the side menu, the
// login sheet (also the one a logged-out tap on the footer opens) or another screen covers it,
// and brings it back afterwards; a failed load hides it and says so once.
//
// The layout hands its holder in (meuIframe) once it is made; the holder, and with it the web
// view, goes with the layout.
class ViewVelisaHtmlRenderer : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(QString minhaUrl READ minhaUrl NOTIFY minhaUrlChanged)
    Q_PROPERTY(footerVelisaDurvane *footer READ footer CONSTANT)
    Q_PROPERTY(WebPaneUIComponent *meuIframe READ meuIframe WRITE setMeuIframe NOTIFY meuIframeChanged)
    Q_PROPERTY(bool engreVisible READ engreVisible NOTIFY engreVisibleChanged)
    Q_PROPERTY(bool footerVisible READ footerVisible NOTIFY footerVisibleChanged)
public:
    static constexpr const char *kPageAction = "html_post2";
    static constexpr const char *kPageFunction = "fnCalledFromJS";
    // The load-error message, two lines.
    static constexpr const char *kLoadErrorMessage = "Erro ao carregar os dados.\ntente novamente mais tarde.";

    explicit ViewVelisaHtmlRenderer(QObject *parent = nullptr);
    ~ViewVelisaHtmlRenderer() override;

    void setData(const QVariant &data) override;

    QString minhaUrl() const { return m_minhaUrl; }
    footerVelisaDurvane *footer() const { return m_footer; }
    WebPaneUIComponent *meuIframe() const { return m_meuIframe; }
    void setMeuIframe(WebPaneUIComponent *holder);
    bool engreVisible() const { return m_engreVisible; }
    bool footerVisible() const { return m_footerVisible; }

    // The post's values as the navigation data gave them.
    QString idElemento() const { return m_idElemento; }
    QString postNome() const { return m_postNome; }

    // The page's call: opens an http(s) address in the system browser and gives it back; any other
    // text opens nothing and gets no answer.
    std::optional<QString> fnCalledFromJS(const QString &address);
    // A tap on the footer's heart, star or balloon: a logged-out user gets the login sheet, so the
    // web view steps aside.
    void clickNoItemQueImporta();

signals:
    void minhaUrlChanged();
    void meuIframeChanged();
    void engreVisibleChanged();
    void footerVisibleChanged();

protected:
    void creationComplete() override;
    void activated() override;
    void deactivated() override;

private:
    void loadFailed();
    void setEngreVisible(bool on);
    void setFooterVisible(bool on);

    footerVelisaDurvane *m_footer;
    QPointer<WebPaneUIComponent> m_meuIframe;
    QPointer<Alert> m_message;
    QString m_minhaUrl;
    QString m_idElemento;
    QString m_postNome;
    bool m_engreVisible = false;
    bool m_footerVisible = false;
};
