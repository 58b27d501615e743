/*
 * Turns the answers for the home grid, the bloggers list and the favourite switch into typed
 * records. readTiles() and readBloggers() each give readList() a map from element names to record
 * members, and readList() checks the envelope before readFields() fills one record at a time.
 * Results start as Unreadable and become Read only at the end, so an early return needs no outcome
 * of its own.
 */
#include "components/home/homerecords.h"

#include "components/vd/postrecord.h"
#include "platform/answerreaders.h"

#include <functional>

using namespace answerreaders;

bool TileRecord::isVideoPost() const
{
    bool ok = false;
    // The call stands to the left of &&, so ok is filled in before it is tested.
    return numberOf(isVideo, &ok) == 1 && ok;
}

bool TileRecord::operator==(const TileRecord &o) const
{
    // replaceRows() skips rows that compare equal, so a field left out here could change without
    // the view being told.
    return id == o.id && id_blogueira == o.id_blogueira && NoticiaPic == o.NoticiaPic &&
           BlogueiraPic == o.BlogueiraPic && nomeDaBlogueira == o.nomeDaBlogueira && favoritada == o.favoritada &&
           dataPublicacao == o.dataPublicacao && isVideo == o.isVideo;
}

bool BloggerRecord::operator==(const BloggerRecord &o) const
{
    return id == o.id && BlogueiraPic == o.BlogueiraPic && nomeDaBlogueira == o.nomeDaBlogueira &&
           favoritada == o.favoritada && dataPublicacao == o.dataPublicacao;
}

namespace homerecords {

namespace {

bool isEmptyAnswer(const QVariant &answer)
{
    // An unset variant also converts to an empty text; the type test keeps it from passing for an
    // empty answer.
    return answer.typeId() == QMetaType::QString && answer.toString().isEmpty();
}

// The fields of one noticia, each (element, member); false when one is missing.
template <class Record>
bool readFields(const QVariant &noticia, Record &record, const QList<std::pair<const char *, QString Record::*>> &map)
{
    // Presence is decided by the found flag, not by the text. On the first missing element the
    // record is left half filled, and readList() drops it.
    for (const auto &[element, member] : map) {
        bool found = false;
        record.*member = recordValue(noticia, QString::fromLatin1(element), &found);
        if (!found)
            return false;
    }
    return true;
}

template <class Record>
ListAnswer<Record> readList(const QVariant &answer, const QList<std::pair<const char *, QString Record::*>> &map)
{
    ListAnswer<Record> read;
    if (isEmptyAnswer(answer)) {
        read.outcome = Outcome::Empty;
        return read;
    }
    const QVariant root = recordRoot(answer);
    bool hasMessage = false;
    bool hasSuccess = false;
    // The message has to be there, but its text is not used.
    recordValue(root, QStringLiteral("message"), &hasMessage);
    const QString success = recordValue(root, QStringLiteral("success"), &hasSuccess);
    if (!root.isValid() || !hasMessage || !hasSuccess)
        return read;
    bool ok = false;
    // A success of "0" skips this block and ends as Read with no records; a success of "1" without
    // any noticia ends as Unreadable.
    if (numberOf(success, &ok) == 1 && ok) {
        const QVariantList noticias = asList(child(child(root, QStringLiteral("noticias")), QStringLiteral("noticia")));
        if (noticias.isEmpty())
            return read;
        // Records gather in a local list, so a third noticia with a missing field gives no records
        // at all instead of the first two.
        QList<Record> records;
        for (const QVariant &noticia : noticias) {
            Record record;
            if (!readFields(noticia, record, map))
                return read;
            records << record;
        }
        read.records = records;
    }
    read.outcome = Outcome::Read;
    return read;
}

} // namespace

ListAnswer<TileRecord> readTiles(const QVariant &answer)
{
    return readList<TileRecord>(answer, {{"id", &TileRecord::id},
                                         {"id_blogueira", &TileRecord::id_blogueira},
                                         {"NoticiaPic", &TileRecord::NoticiaPic},
                                         {"BlogueiraPic", &TileRecord::BlogueiraPic},
                                         {"nomeDaBlogueira", &TileRecord::nomeDaBlogueira},
                                         {"favoritada", &TileRecord::favoritada},
                                         {"data_inclusao", &TileRecord::dataPublicacao},
                                         {"isVideo", &TileRecord::isVideo}});
}

ListAnswer<BloggerRecord> readBloggers(const QVariant &answer)
{
    // The date comes from a different element here than in readTiles(), though both fill
    // dataPublicacao.
    return readList<BloggerRecord>(answer, {{"id", &BloggerRecord::id},
                                            {"BlogueiraPic", &BloggerRecord::BlogueiraPic},
                                            {"nomeDaBlogueira", &BloggerRecord::nomeDaBlogueira},
                                            {"favoritada", &BloggerRecord::favoritada},
                                            {"dataCriacao", &BloggerRecord::dataPublicacao}});
}

FavouriteAnswer readFavourite(const QVariant &answer)
{
    FavouriteAnswer read;
    if (isEmptyAnswer(answer)) {
        read.outcome = Outcome::Empty;
        return read;
    }
    const QVariant root = recordRoot(answer);
    bool hasMessage = false;
    bool hasSuccess = false;
    bool hasFavoritada = false;
    recordValue(root, QStringLiteral("message"), &hasMessage);
    recordValue(root, QStringLiteral("success"), &hasSuccess);
    // The flag is stored even when message or success is missing, so a caller has to look at the
    // outcome before using it.
    read.favoritada = recordValue(root, QStringLiteral("favoritada"), &hasFavoritada);
    if (hasMessage && hasSuccess && hasFavoritada)
        read.outcome = Outcome::Read;
    return read;
}

qint64 flagValue(const QString &text)
{
    return feedrecords::wholeNumber(text);
}

} // namespace homerecords
