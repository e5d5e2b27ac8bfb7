#include "exchange/error_xml.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <array>

namespace qlm {

namespace {

// The parser's texts, their words in place of %1 and %2, and ours.
struct Texto_ex {
    const char* ingles;
    const char* nuestro;
};
constexpr std::array<Texto_ex, 35> Textos_ex{{
    {"Premature end of document.", "acaba sin cerrar sus elementos"},
    {"Opening and ending tag mismatch.", "la etiqueta de cierre no es la que se abrió"},
    {"Extra content at end of document.", "hay más texto tras el final del documento"},
    {"Start tag expected.", "falta la etiqueta de apertura"},
    {"Unexpected ''.", "carácter no válido"},
    {"Unexpected '%1'.", "\"%1\" inesperado"},
    {"Expected %1, but got '%2'.", "se esperaba %1 y hay \"%2\""},
    {"Attribute '%1' redefined.", "el atributo \"%1\" está repetido"},
    {"Entity '%1' not declared.", "la entidad \"%1\" no está declarada"},
    {"Namespace prefix '%1' not declared", "el prefijo \"%1\" no está declarado"},
    {"Illegal namespace declaration.", "declaración de espacio de nombres no válida"},
    {"Invalid XML character.", "carácter no válido en XML"},
    {"Invalid XML name.", "nombre no válido en XML"},
    {"Invalid character reference.", "referencia a un carácter no válida"},
    {"Invalid entity value.", "valor de entidad no válido"},
    {"Invalid document.", "documento no válido"},
    {"Invalid XML version string.", "versión de XML no válida"},
    {"Unsupported XML version.", "versión de XML no admitida"},
    {"Invalid attribute in XML declaration.", "atributo no válido en la declaración XML"},
    {"XML declaration not at start of document.", "la declaración XML no está al principio del fichero"},
    {"Encoding %1 is unsupported", "codificación \"%1\" no admitida"},
    {"%1 is an invalid encoding name.", "\"%1\" no es un nombre de codificación"},
    {"Encountered incorrectly encoded content.", "hay texto mal codificado"},
    {"Standalone accepts only yes or no.", "standalone solo admite yes o no"},
    {"The standalone pseudo attribute must appear after the encoding.", "standalone va después de encoding"},
    {"Sequence ']]>' not allowed in content.", "la secuencia \"]]>\" no se admite en el texto"},
    {"Self-referencing entity detected.", "una entidad se contiene a sí misma"},
    {"Recursive entity detected.", "una entidad se contiene a sí misma"},
    {"Reference to unparsed entity '%1'.", "referencia a la entidad sin analizar \"%1\""},
    {"Reference to external entity '%1' in attribute value.", "referencia a la entidad externa \"%1\" en un atributo"},
    {"Expected character data.", "se esperaba texto"},
    {"Invalid processing instruction name.", "nombre de instrucción de proceso no válido"},
    {"%1 is an invalid processing instruction name.", "\"%1\" no es un nombre de instrucción de proceso"},
    {"Unexpected character '%1' in public id literal.", "carácter \"%1\" inesperado en un identificador público"},
    {"%1 is an invalid PUBLIC identifier.", "\"%1\" no es un identificador PUBLIC"},
}};

// The parser's text as a pattern: %1 and %2 take any words.
QRegularExpression patron_ex(const char* ingles) {
    QString p = QRegularExpression::escape(QString::fromLatin1(ingles));
    for (const char* n : {"%1", "%2"}) p.replace(QRegularExpression::escape(QLatin1String(n)), QStringLiteral("(.*)"));
    return QRegularExpression(u'^' + p + u'$', QRegularExpression::DotMatchesEverythingOption);
}

// Where no text of ours matches (a parser of another version, or one whose texts are translated),
// the kind of error.
QString por_clase_ex(QXmlStreamReader::Error e) {
    switch (e) {
    case QXmlStreamReader::PrematureEndOfDocumentError: return QStringLiteral("acaba sin cerrar sus elementos");
    case QXmlStreamReader::UnexpectedElementError: return QStringLiteral("elemento inesperado");
    default: return QStringLiteral("el XML no está bien formado");
    }
}

} // namespace

QString Error_XML(const QXmlStreamReader& x) {
    if (!x.hasError()) return QString();
    const QString ingles = x.errorString();
    QString texto;
    for (const Texto_ex& t : Textos_ex) {
        const QRegularExpressionMatch m = patron_ex(t.ingles).match(ingles);
        if (!m.hasMatch()) continue;
        texto = QString::fromUtf8(t.nuestro);
        // Their "'a' or 'b'" lists are ours with "o".
        for (int k = 1; k <= m.lastCapturedIndex(); ++k)
            texto.replace(u'%' + QString::number(k), m.captured(k).replace(QStringLiteral("' or '"), QStringLiteral("' o '")));
        break;
    }
    if (texto.isEmpty()) texto = por_clase_ex(x.error());
    return texto + QStringLiteral(" (línea ") + QString::number(x.lineNumber()) + u')';
}

} // namespace qlm
