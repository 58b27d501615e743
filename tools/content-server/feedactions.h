#pragma once
// "fotos2" and "videos": the photo feed and the video feed, grid answers of posts with their media items.
//
// The catalogue holds about two dozen posts of a few bloggers. A post has one to five pictures and may have
// videos as well (YouTube, Vimeo, and one of another kind); a few posts have videos only. "fotos2" answers the
// posts with pictures, their items being the pictures, "tipo_elemento" "fotos", the post's "url", and a leading
// <verify><temVideo> that says whether any post of the answer's blogger (of all, without one) has videos.
// "videos" answers the posts with videos, their items being the videos' stills with "tipo" and "idvideo",
// "tipo_elemento" "videos". A post keeps its "id_elemento" in both, so that the two feeds show the same post.
//
// Query read: "busca" (a post whose title, in either language, or blog name holds the trimmed term, in any
// case), "id_blogueira" (that blogger's posts only), "id_elemento" (the matching post first, the others in
// catalogue order) and "username" (the user's own flags). The counts and flags follow the likes, saves and
// comments kept by the interaction actions: "curtidas" and "comentarios" add them to the post's own numbers.
// Picture addresses are the server's generated pictures under img/.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QList>
#include <QString>

class ContentServer;

class FeedActions
{
public:
    struct Video
    {
        QString tipo;    // "youtube", "vimeo" or another kind
        QString idvideo; // the video's id at its service
    };
    struct Post
    {
        QString id;
        QString idElemento;
        QString idBlogueira;
        QString nomeBlog;
        QString titulo; // Portuguese title
        QString title;  // English title
        QString tempo;
        int pictures = 0; // 0 to 5
        QList<Video> videos;
        int likes = 0;
        int comments = 0;
    };

    FeedActions();

    // Adds both actions to the server, which keeps this object and gives the counts and the base URL.
    void install(ContentServer &server);

    ContentAnswer fotos2(const ContentRequest &request) const;
    ContentAnswer videos(const ContentRequest &request) const;

    QList<Post> catalogue() const { return m_posts; }
    void setCatalogue(const QList<Post> &posts) { m_posts = posts; }
    // Back to the seeded catalogue.
    void reset();

private:
    enum class Kind { Photos, Videos };
    // The catalogue's posts of the kind that the request asks for, in answer order.
    QList<Post> select(const ContentRequest &request, Kind kind) const;
    XmlElement postElement(const Post &post, Kind kind, const QString &user) const;

    ContentServer *m_server = nullptr;
    QList<Post> m_posts;
};
