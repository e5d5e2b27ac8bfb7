/*
 * Imports an ASC elevation grid into the drawing as points and triangles, thinned to a spacing
 * chosen in a dialog. The command for the whole grid starts at once, while the polyline command
 * waits for a click and passes the picked polyline on as a limit. Both end in Lee_ASC_Inicia,
 * which runs Lee_WMS1 between opening and closing the progress bar and then sets the display
 * switches. Lee_WMS1 does the asking and reading first and touches the drawing last, so giving up
 * along the way leaves the drawing as it was.
 */
#include "commands/rejilla_ordenes.h"

#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/ficheros.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "kernels/rejilla_asc.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/mdt_extremos.h"
#include "view/desplazamiento.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace qlm {

// Returns the chosen path, or an empty string when the dialog gives none; in that case the "ASC"
// setting keeps its earlier value.
QString WMS_lee() {
    QString r;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("WMS_lee   - Error nº "); }, [&] {
        const QString dir =
            Ajuste_Lee(Grupo_Quiloma, QStringLiteral("ASC"), QStringLiteral("Directorio y Nombre"), Carpeta_Programa());
        // Written before the dialog opens, so this second section receives the starting folder
        // even when the choice is cancelled.
        Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"), dir);
        Peticion_Fichero p;
        p.titulo_programa = QStringLiteral("Quiloma");
        p.titulo = QStringLiteral("Leer fichero ASC:");
        p.filtro = QStringLiteral("Cartografia ASC|*.asc|Archivos txt [*.txt]|*.txt|Todos los Archivos [*.*]|*.*");
        p.carpeta = dir;
        r = Dialogo_Fichero(p);
        if (!r.isEmpty())
            Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("ASC"), QStringLiteral("Directorio y Nombre"),
                          S_Extrae_Ruta_de_Nombre(r));
    });
    return r;
}

// Returns true, and writes espaciado, once the dialog has been accepted. With no current drawing
// or after a cancel, espaciado keeps the caller's value.
bool Propiedades_WMS(double& espaciado, const QString& ruta, int64_t ncols, int64_t nrows, double xll, double yll,
                     double celda, double nodata) {
    Q_UNUSED(nodata);
    bool aceptado = false;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Propiedades_WMS en   - Error nº "); }, [&] {
        if (Doc.Dibujo_Actual < 0) return;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Filtrado Cartográfico:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Nombre"), ruta);
        d.Anade_Campo(campo::Entero, QStringLiteral("Número puntos"), QString::number(ncols * nrows));
        d.Anade_Campo(campo::Entero, QStringLiteral("Número columnas"), QString::number(ncols));
        d.Anade_Campo(campo::Entero, QStringLiteral("Número filas"), QString::number(nrows));
        d.Anade_Campo(campo::Entero, QStringLiteral("Coordenadas X"), Texto_General(xll));
        d.Anade_Campo(campo::Entero, QStringLiteral("Coordenadas Y"), Texto_General(yll));
        d.Anade_Campo(campo::Texto, QStringLiteral("Longitud de celdas"), Formato_Num(celda, 2) + QStringLiteral(" metros"));
        const int lista = d.Anade_Campo(campo::Lista, QStringLiteral("Opciones de filtrado"));
        // Each option keeps one node in i along both axes. With a 5 m cell and a grid of 1000 by
        // 800, i = 2 offers 10 m and 500 x 400 = 200000 points. The count is an estimate: Lee_WMS1
        // rounds the number of rows up, this product is cut down.
        for (int i = 1; i <= 50; ++i)
            d.Anade_Elemento(lista, QStringLiteral("A ") + Formato_Num(i * celda, 2) + QStringLiteral(" m. - ") +
                                        QString::number(int64_t((double(ncols) / i) * (double(nrows) / i))) +
                                        QStringLiteral(" ptos"));
        d.Selecciona(lista, 5);
        d.Mostrar();
        if (!d.Aceptado()) return;
        aceptado = true;
        // The number read from the list counts cells and becomes a ground distance here: 3 with a
        // 5 m cell gives 15. Lee_WMS1 divides by the cell again to recover the step.
        espaciado = Val_Punto(d.Lee(lista)) * celda;
    });
    return aceptado;
}

// Returns true from the moment the drawing starts to change, which tells the caller whether to
// touch the display switches. The variable paso is captured by reference, so an error text names
// the step reached at that time.
bool Lee_WMS1(int32_t polilinea) {
    QString paso = QStringLiteral("1");
    bool cambiado = false;
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Lee_WMS1 en ") + paso + QStringLiteral(" - Error nº "); }, [&] {
        const QString ruta = WMS_lee();
        if (ruta.isEmpty()) return;
        paso = QStringLiteral("2");
        // The text is read in place: the file mapped whole where it can be, read whole otherwise.
        QByteArray texto;
        // Declared at this level because texto may point straight into the mapping, which lasts as
        // long as this object does.
        QFile f(ruta);
        {
            Proceso_En_Curso p(QStringLiteral("Leer WMS"));
            if (!f.open(QIODevice::ReadOnly)) throw ErrorVB(53, QStringLiteral("File not found"));
            // An empty file is not mapped; readAll then hands an empty text to the header reader.
            const uchar* mapa = f.size() > 0 ? f.map(0, f.size()) : nullptr;
            texto = mapa ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapa), qsizetype(f.size())) : f.readAll();
        }
        paso = QStringLiteral("3");
        Rejilla_Cabecera c;
        QString error;
        if (!Rejilla_Cabecera_Lee(texto, c, error)) {
            MsgBox(error, msg::Exclamacion, QStringLiteral("Fichero ASC:"));
            return;
        }
        paso = QStringLiteral("4");
        double espaciado = 0;
        if (!Propiedades_WMS(espaciado, ruta, c.ncols, c.nrows, c.xll, c.yll, c.celda, c.nodata)) return;
        // Rounded because the quotient may fall just beside a whole number: 15 / 5 gives a step of
        // 3. The clamp keeps the step within the 1 to 50 offered in the list.
        const int k = std::clamp(int(std::lround(espaciado / c.celda)), 1, 50);

        // Just the bounding rectangle of the polyline limits the reading, not its outline.
        Rejilla_Caja caja;
        const bool con_caja = polilinea > 0 && polilinea <= W.NPol;
        if (con_caja) {
            paso = QStringLiteral("20");
            const Poli_Datos& pd = std::as_const(W.Poli_Datos)[polilinea];
            // Starts inside out, so the first valid vertex sets all four sides. Vertices whose
            // point number lies outside 1..NPuntos are skipped.
            caja = {1e300, 1e300, -1e300, -1e300};
            for (int32_t v = 1; v <= pd.NVertices; ++v) {
                const int32_t p = std::as_const(pd.Vertices)[v];
                if (p < 1 || p > W.NPuntos) continue;
                const double x = std::as_const(W.PtoX)[p], y = std::as_const(W.PtoY)[p];
                caja.xmin = std::min(caja.xmin, x), caja.xmax = std::max(caja.xmax, x);
                caja.ymin = std::min(caja.ymin, y), caja.ymax = std::max(caja.ymax, y);
            }
        }
        // Read first: a damaged file is reported before the drawing changes.
        paso = QStringLiteral("10");
        Rejilla_Resultado r;
        {
            Proceso_En_Curso p(QStringLiteral("Leer WMS"));
            int16_t partes = 100;
            // Rows kept, rounded up: 1001 rows with a step of 5 give (1001 + 4) / 5 = 201. The cap
            // makes the value fit in 32 bits.
            const int32_t filas = int32_t(std::min<int64_t>((c.nrows + k - 1) / k, 2000000000));
            // At least 1, since the progress callback takes a remainder by it.
            const int32_t s = std::max(1, Progreso_Paso(filas, partes, 0));
            const bool ok = Rejilla_Lee(texto, c, k, con_caja ? &caja : nullptr, r, error, [&](int64_t hechas, int64_t) {
                if (hechas % s == 0) {
                    Barra_Progreso_Valor(int32_t(hechas / s));
                    QCoreApplication::processEvents();
                }
            });
            // The result r is used without the text from here on, so the text is dropped before
            // the file is closed and the point arrays grow.
            texto = QByteArray();
            f.close();
            if (!ok) {
                MsgBox(error, msg::Exclamacion, QStringLiteral("Fichero ASC:"));
                return;
            }
        }
        // A grid with no node to keep is told before the drawing changes.
        if (r.nodos == 0) {
            MsgBox(QStringLiteral("No hay puntos dentro de la polilínea seleccionada"), msg::Informacion,
                   QStringLiteral("Fichero ASC:"));
            return;
        }
        // From here on the drawing changes; every way of giving up lies above.
        cambiado = true;
        // The whole grid replaces the drawing, whereas a grid limited by a polyline is added to
        // the existing points.
        if (!con_caja) Borra_Todo();
        paso = QStringLiteral("5");
        Borra_MDT();
        paso = QStringLiteral("6");
        Borra_Curvado();
        paso = QStringLiteral("9");
        Capas_crea(QStringLiteral("Punos_ASC"), -1, RGB(255, 255, 255), 0, -1, 0, 0, 0);
        paso = QStringLiteral("17 ");
        // Taken after the possible clearing, so new points follow whatever is left. Points count
        // from 1: with n0 = 100 and m = 50 the nodes fill 101 to 150, hence the offset n0 + 1 in
        // the spans.
        const int32_t n0 = W.NPuntos, m = int32_t(r.nodos);
        Ptos_Redim(n0 + m);
        Rejilla_Nodos(r, W.PtoX.Datos_Escritura().subspan(size_t(n0) + 1, size_t(m)),
                      W.PtoY.Datos_Escritura().subspan(size_t(n0) + 1, size_t(m)),
                      W.PtoZ.Datos_Escritura().subspan(size_t(n0) + 1, size_t(m)));
        paso = QStringLiteral("18          ");
        const int32_t nt = int32_t(r.triangulos);
        // Triangles count from 0 and the size given is the last index; with no triangles one
        // unused slot remains.
        W.Tri1.Redim(std::max(nt - 1, 0));
        W.Tri2.Redim(std::max(nt - 1, 0));
        W.Tri3.Redim(std::max(nt - 1, 0));
        if (nt > 0)
            Rejilla_Triangulos(r, n0 + 1, W.Tri1.Datos_Escritura(), W.Tri2.Datos_Escritura(), W.Tri3.Datos_Escritura());
        r = Rejilla_Resultado{};
        // NTri holds the last index, not the count: 200 triangles give 199, and none gives -1.
        W.NTri = nt - 1;
        paso = QStringLiteral("13");
        if (Hay_Triangulos(W)) {
            auto& t = W.Ver_Flags.Terreno;
            t.MDT_Metodo = 2;
            W.Ver_Flags.Puntos_Ver() = 0;
            t.MDT_Ver = 0;
            t.Curvas_Ver = 1;
            t.Curvas_Metodo = 1;
            W.Ver_Flags.Puntos_Color_Modo() = 4;
            if (Hay_Triangulos(W)) {
                paso = QStringLiteral("14   ");
                MaxMin_MDT();
                paso = QStringLiteral("15");
                // The contour intervals come from the height range, so MaxMin_MDT has to run
                // first.
                Rejilla_Intervalos(W.Vista_Estado.ZMax - W.Vista_Estado.ZMin, t.Equidistancia_Maestras, t.Equidistancia_Finas);
                paso = QStringLiteral("16");
                if (Doc.Dibujo_Actual >= 0 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior()) {
                    // A grid added inside a polyline renames the drawing too.
                    Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QFileInfo(ruta).fileName();
                    // The work tree shows the drawing under its new name.
                    Arbol_de_Trabajo();
                }
            }
        }
    });
    return cambiado;
}

// A polilinea of 0 imports the whole grid. The progress bar opened here is closed on both ways
// out.
void Lee_ASC_Inicia(int32_t polilinea) {
    Inicia_Barra_Progreso(-1);
    // A grid given up (chooser or filter dialog cancelled, a damaged file, no node kept) leaves
    // the drawing as it was, its display switches too.
    if (!Lee_WMS1(polilinea)) {
        Inicia_Barra_Progreso(0);
        return;
    }
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Metodo = 2;
    t.MDT_Ver = 1;
    t.Curvas_Ver = 1;
    t.Curvas_Metodo = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 4;
    W.Ver_Flags.Rotulo_Pixeles() = 1;
    Inicia_Barra_Progreso(0);
    // MDT_Ver is 1 just while the bar closes; the drawing is left with it at 0 and Curvas_Ver at
    // 1.
    t.MDT_Ver = 0;
}

void Filas_Rejilla(Tabla_Filas& t) {
    t.Codigos({L(Cod::Importar_rejilla_ASC)}, [](const QString&) {
        Lee_ASC_Inicia(0);
        Vista_Refresca_Doble();
    });
    // The keyword GWS_Pol must match the one registered in Pasos_Rejilla, or the click finds no
    // step to run.
    Fila_Iniciar(t, {L(Cod::Importar_rejilla_ASC_en_una_polilinea)}, L("POL"), L("GWS_Pol"), L("POL"), L("P1"),
                 QString());
}

// The step runs at the mouse release, with the polyline that the press stored in Pol_Pulsada.
void Pasos_Rejilla(Pasos_Tablas& p) {
    p.Cadena.Pon({L("GWS_Pol")}, [](Paso_Clic&) {
        // Copied before Orden_Termina, so the import does not depend on what ending the command
        // leaves in Inter.
        const int32_t pol = Inter.Pol_Pulsada;
        // A click on no polyline leaves the command pending, ready for another try.
        if (pol < 1) return;
        Orden_Termina(0);
        Lee_ASC_Inicia(pol);
        Dibuja_Simple();
    });
}

} // namespace qlm
