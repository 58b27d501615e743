#pragma once

#include <QHash>
#include <QPointer>
#include <QSharedPointer>

#include "components/home/homemodels.h"
#include "platform/view.h"

class HTTPServiceOrvani;
class RendererListBlogueiras;

// The bloggers list: one row per blogger, whose tap opens the blogger's posts in the photo feed and
// whose star marks the blogger as a favourite, and a search for names of at least 3 characters.
class ViewQuelvoBlogueiras : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by their navigator.")
    Q_PROPERTY(BloggerModel *blogueirasList READ blogueirasList CONSTANT)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(bool lblMensagem2Visible READ lblMensagem2Visible NOTIFY lblMensagem2Changed)
    Q_PROPERTY(QString lblMensagem2 READ lblMensagem2 NOTIFY lblMensagem2Changed)
public:
    static constexpr int kMinimumSearchLength = 3;

    explicit ViewQuelvoBlogueiras(QObject *parent = nullptr);
    ~ViewQuelvoBlogueiras() override;

    BloggerModel *blogueirasList() const { return m_bloggers; }
    // The search box's text, as typed.
    QString search() const { return m_search; }
    void setSearch(const QString &text);
    bool lblMensagem2Visible() const { return m_lblMensagem2Visible; }
    QString lblMensagem2() const { return m_lblMensagem2; }
    HTTPServiceOrvani *ListarBlogueiras() const { return m_listarBlogueiras.data(); }

    // The set-up: the action-bar skin and the list without search.
    Q_INVOKABLE void view1_creationCompleteHandler();
    Q_INVOKABLE void managePopupProcessandoVisibility(bool visible);
    // The list request; with search, the search box's text exactly as typed.
    Q_INVOKABLE void updateListOfBloguers(bool searching);
    // The search button: a text of at least 3 characters, blanks at both ends not counted.
    Q_INVOKABLE void btnBuscar_clickHandler();
    // A tap on the picture or the name of the row: the blogger's posts in the photo feed.
    Q_INVOKABLE void row_clickHandler(int row);
    // A tap on the star of the row.
    Q_INVOKABLE void imagemDaEstrela_clickHandler(int row);

    // A row's favourite answer: the star of the row with that blogger id.
    void showRowFavourite(const QString &bloggerId, const QString &favoritada);

signals:
    void searchChanged();
    void lblMensagem2Changed();

protected:
    void creationComplete() override;

private:
    void listAnswer(const QVariant &answer);

    BloggerModel *m_bloggers;
    QSharedPointer<HTTPServiceOrvani> m_listarBlogueiras;
    QHash<QString, QPointer<RendererListBlogueiras>> m_stars; // by blogger id
    QString m_search;
    bool m_lblMensagem2Visible = false;
    QString m_lblMensagem2;
};
