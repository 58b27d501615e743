#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "components/textinput/textinputrestrictvelisadurvane.h"
#include "drawnbutton.h"

class ViewNavigator;
Q_MOC_INCLUDE("platform/viewnavigator.h")

// The feed header above the posts of both feeds: the photo tab `btnFotos`, the video tab
// `btnVideos`, the search box `caixaBusca` and the magnifier. It holds no request of its own: a
// search reloads the screen on top of the view stack with the term, a tab reloads its feed when that
// feed is on top and pushes it otherwise.
//
// A feed owns one (made with the feed as its parent), offers it to its layout as a `header`
// property and places it there with
//     HeaderVelisaDurvane { header: view.header }
// (qml/components/header/HeaderVelisaDurvane.qml). The feed then writes, at every change of post,
// tipo_elemento, id_elemento and id_blogueira; writes the term it searches for into
// caixaBusca()->setText(); and shows or hides the whole header (setVisible) and the video tab
// (setBtnVideosVisible). The layout sizes the parts in `unit`, reports the tab row's width to
// hgroup1_resizeHandler(), a tap on the magnifier to busca(), and the tabs' taps and the box's Enter
// through btnFotos, btnVideos and caixaBusca.
class headerVelisaDurvane : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HeaderVelisaDurvane)
    QML_UNCREATABLE("A feed owns its header.")
    Q_PROPERTY(QString tipo_elemento READ tipo_elemento WRITE setTipo_elemento NOTIFY postChanged)
    Q_PROPERTY(QString id_blogueira READ id_blogueira WRITE setId_blogueira NOTIFY postChanged)
    Q_PROPERTY(QString id_elemento READ id_elemento WRITE setId_elemento NOTIFY postChanged)
    Q_PROPERTY(bool tem_video READ tem_video WRITE setTem_video NOTIFY tem_videoChanged)
    Q_PROPERTY(bool tem_foto READ tem_foto CONSTANT)
    Q_PROPERTY(DisablableDrawnButton *btnFotos READ btnFotos CONSTANT)
    Q_PROPERTY(DisablableDrawnButton *btnVideos READ btnVideos CONSTANT)
    Q_PROPERTY(TextInputRestrictVelisaDurvane *caixaBusca READ caixaBusca CONSTANT)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool btnVideosVisible READ btnVideosVisible WRITE setBtnVideosVisible NOTIFY btnVideosVisibleChanged)
    Q_PROPERTY(int unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(qreal tabWidth READ tabWidth NOTIFY unitChanged)
public:
    static constexpr int kInitialUnit = 40;
    static constexpr qreal kTabWidthInUnits = 2.82;
    // What the tabs tell a feed: the header sent the user.
    static constexpr const char *kVimDoHeadear = "vimDoHeadear";
    // The shortest search term, once its first space is out.
    static constexpr int kMinimumSearchLength = 4;

    using ApplicationSize = std::function<QSizeF()>;

    explicit headerVelisaDurvane(QObject *parent = nullptr);

    // The view stack whose top screen a search and a tab act on: the application's main one
    // (mainvn) unless another is set.
    void setNavigator(ViewNavigator *navigator);
    // The application's size in its own units: the application object's unless another is set.
    void setApplicationSize(ApplicationSize applicationSize);

    QString tipo_elemento() const { return m_tipo_elemento; }
    void setTipo_elemento(const QString &value);
    QString id_blogueira() const { return m_id_blogueira; }
    void setId_blogueira(const QString &value);
    QString id_elemento() const { return m_id_elemento; }
    void setId_elemento(const QString &value);
    bool tem_video() const { return m_tem_video; }
    // Stored and written to the video tab's is_enabled (false greys it and makes it ignore taps).
    void setTem_video(bool value);
    // Always true: the photo tab has no switch.
    bool tem_foto() const { return true; }
    void setTem_foto(bool) {}

    DisablableDrawnButton *btnFotos() const { return m_btnFotos; }
    DisablableDrawnButton *btnVideos() const { return m_btnVideos; }
    TextInputRestrictVelisaDurvane *caixaBusca() const { return m_caixaBusca; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool btnVideosVisible() const { return m_btnVideosVisible; }
    void setBtnVideosVisible(bool visible);

    int unit() const { return m_unit; }
    qreal tabWidth() const { return kTabWidthInUnits * m_unit; }
    // 8% of the application's width, or of its height when that is less than the tab row's width,
    // the fraction cut.
    static int unitFor(const QSizeF &application, qreal rowWidth);

    // Search (Enter in the box, a tap on the magnifier): a term of fewer than four characters once
    // its first space is out is refused with a message; any other reloads the screen on top with the
    // box's whole text.
    Q_INVOKABLE void busca();
    Q_INVOKABLE void btnFotos_clickHandler();
    Q_INVOKABLE void btnVideos_clickHandler();
    Q_INVOKABLE void hgroup1_resizeHandler(qreal rowWidth);
    // Sizes the parts again at the row's last width, for an application whose size changed since
    // (a screen turned back to portrait).
    void measureAgain() { hgroup1_resizeHandler(m_rowWidth); }

signals:
    void postChanged();
    void tem_videoChanged();
    void visibleChanged();
    void btnVideosVisibleChanged();
    void unitChanged();

private:
    void tab(QLatin1String feed);
    ViewNavigator *navigator() const;

    QPointer<ViewNavigator> m_navigator;
    ApplicationSize m_applicationSize;
    DisablableDrawnButton *m_btnFotos;
    DisablableDrawnButton *m_btnVideos;
    TextInputRestrictVelisaDurvane *m_caixaBusca;
    QString m_tipo_elemento;
    QString m_id_blogueira;
    QString m_id_elemento;
    bool m_tem_video = true;
    bool m_visible = true;
    bool m_btnVideosVisible = true;
    int m_unit = kInitialUnit;
    qreal m_rowWidth = 0;
};
