// The road listings as texts: fixed-width columns indented with TABs, lines ended by CR LF, built
// from what the cross profiles, the alignments and the typical sections hold. Every figure is
// written by Formato_Num, and a figure that is also summed is first taken through its printed
// form, so the totals agree with the columns.
//
// Kernels: no state, no dialogs; the commands gather the data and deliver the texts.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace qlm {

inline const QString CRLF = QStringLiteral("\r\n");
// n TAB characters.
inline QString Tabs(int n) { return QString(n, u'\t'); }

// One cross profile of an axis as the listings read it.
struct Perfil_De_Listado {
    QString Nombre;
    double PK = 0, Cota_Terreno = 0, Cota_Rasante = 0;
    double Superficie_Terraplen = 0, Superficie_Desmonte = 0;
    QString Estado;                        // the section's status text: the topsoil area once measured
    // The grade line's elevation at its station, when read: the grade elevation the listings
    // print and compare with is the line's where it moved from Cota_Rasante (Cota_Rasante_Vigente).
    std::optional<double> Rasante_Linea;
    double X_Eje = 0, Y_Eje = 0;           // the profile's point on the axis
    bool Con_Polilinea = false;            // the profile drawing holds a polyline
    std::vector<std::pair<double, double>> Terreno; // the first polyline's vertices: offset, elevation
};

// One listing of one stream: what is printed (title on every page, column block, body) and what is
// stored (header block + column block + CR LF + body).
struct Listado_Texto {
    QString Titulo;                        // the dialog's caption and the document's name
    QString Titulo_Pdf;
    QString Cabecera;                      // the document's header block
    QString Columnas;                      // no line end after its last line
    QString Cuerpo;
    QString Documento() const { return Cabecera + Columnas + CRLF + Cuerpo; }
};

// The text cut or padded with blanks to exactly `n` characters.
QString Texto_Ancho(const QString& t, int n);
// The text padded with blanks up to `n` characters (a longer text stays whole).
QString Texto_Hasta(const QString& t, int n);

// Terrain longitudinal profile: one line per profile, its name and terrain elevation.
Listado_Texto Listado_Longitudinal_Texto(int eje, const QString& fichero, const std::vector<Perfil_De_Listado>& perfiles);
// Terrain cross profiles: one line per vertex of each profile's first polyline. `cuenta` is the
// profile count the page title carries.
Listado_Texto Listado_Terreno_Texto(int eje, const QString& fichero, const std::vector<Perfil_De_Listado>& perfiles,
                                    int cuenta);
// Composite longitudinal: chainage, partial distance, terrain and grade elevations, cut or fill;
// the grade elevation as the grade line has it now (Cota_Rasante_Vigente).
Listado_Texto Listado_Guitarra_Texto(int eje, const QString& fichero, const std::vector<Perfil_De_Listado>& perfiles);

// The .LON text of the terrain longitudinal: TAB, chainage, TAB, elevation, CR LF per profile and
// one more CR LF at the end.
QString Texto_Lon(const std::vector<Perfil_De_Listado>& perfiles);

// Earthwork volumes by average end areas. Sections not boxed with their grade line as it is
// (Seccion_Sin_Cubicar, against Rasante_Linea) say so on their line; then the others list their
// areas alone, and the totals give the count of sections to box again in place of any volume.
struct Volumenes_Listado_Datos {
    int Eje = 1;
    double Longitud = 0;                   // length of the computed axis
    double Desbroce = 0;                   // topsoil depth: above 0 the topsoil columns
    QString Talud_Desmonte, Talud_Terraplen; // "1/2", or "izq= a dch= b"
    int Cuenta = 0;                        // the profile count of the page title
};
// "izq= a dch= b", or the one value when both sides are the same text.
QString Taludes_Texto(const QString& izquierda, const QString& derecha);
Listado_Texto Listado_Volumenes_Texto(const Volumenes_Listado_Datos& d, const std::vector<Perfil_De_Listado>& perfiles);

// Material volumes: one page per material plus the summary page.
struct Materiales_Listado {
    QString Titulo;                        // "Volúmenes Materiales - Eje n"
    QString Bloque_Titulo;                 // the document's title block
    QStringList Paginas, Columnas;         // pages 1..nm + 1 (the summary last, empty column block)
    QString Resumen;                       // what the linear work's final message shows
    bool Vacio = true;                     // no material has a volume: nothing to deliver
    QString Documento() const;
};
// A material's name as listed: the layer name, 15 blanks after it, a leading "V_" (any case) off.
QString Material_Nombre(const QString& capa);
// Whether a layer carries material `nombre` (as Material_Nombre gives it).
bool Material_De_Capa(const QString& capa, const QString& nombre);
// `areas[m][p]`: area of material m in profile p (both from 0), `pk[p]` the profiles' chainages.
Materiales_Listado Listado_Materiales_Texto(int eje, const QStringList& materiales,
                                           const std::vector<std::vector<double>>& areas, const std::vector<double>& pk);

// A vertex of an alignment as the alignment listings read it.
struct Vertice_Listado {
    double X = 0, Y = 0;                   // plan: coordinates; grade line: chainage and elevation
    QString Codigo, Nombre;
};
// An alignment listing: two sections, printed one after the other and stored as one document.
struct Alineacion_Listado {
    QString Titulo;                        // the dialog's caption
    QString Documento_Nombre;
    QString Cabecera, Columnas1, Cuerpo1, Titulo_Pdf1;
    QString Columnas2, Cuerpo2, Titulo_Pdf2;
    QString Documento;                     // the whole stored text
};
// The curve columns read from a "key=value/key=value/key=value" chain ("" where missing).
QStringList Cadena_Curva(const QString& s);
// The number after the first "=", as a column; "" when there is no "=".
QString Valor_Tras_Igual(const QString& s);
// Plan alignment of axis `eje` and the axis point of each profile.
Alineacion_Listado Listado_Planta_Texto(int eje, const QString& fichero, const std::vector<Vertice_Listado>& vertices,
                                        const std::vector<Perfil_De_Listado>& perfiles);
// Grade-line alignment of axis `eje` and the grade elevation of each profile as the grade line
// has it now (Cota_Rasante_Vigente).
Alineacion_Listado Listado_Rasante_Texto(int eje, const QString& fichero, const std::vector<Vertice_Listado>& vertices,
                                         const std::vector<Perfil_De_Listado>& perfiles);

// Typical sections: one block per section with its vertices' offsets and heights.
struct Seccion_Tipo_Listado {
    QString Nombre;
    std::vector<std::pair<double, double>> Vertices;
};
struct Secciones_Listado {
    QString Cabecera, Cuerpo;
    QString Documento() const { return Cabecera + Cuerpo; }
};
Secciones_Listado Listado_Secciones_Texto(const std::vector<Seccion_Tipo_Listado>& secciones);

// The listings that print all together, in their order.
inline constexpr int Listados_Todos = 8;
QString Listado_Todo_Nombre(int fila);    // "Volúmenes de Tierra", ... (fila 1..8)
// The cover page naming the chosen listings (elegidos[0..7]).
QString Portada_Listados(const std::vector<bool>& elegidos);

} // namespace qlm
