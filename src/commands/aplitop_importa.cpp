// Command 1426: the other road program's axis, cross sections and grade line read together into
// a linear work, with a typical section of the library applied to it.
#include "commands/aplitop.h"
#include "work/ventana.h"

#include "commands/lateral_ordenes.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "work/nuevo_trabajo.h"
#include "work/anade_quiloma_sel.h"
#include "model/arbol_trabajo.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "road/cajeo_ajustes.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "view/obra_lineal_estado.h"
#include "road/obra_lineal_ordenes.h"
#include "road/peralte_ajustes.h"
#include "road/perfil_proyecta.h"
#include "road/secciones_tipo_biblioteca.h"
#include "terrain/calcula_mdt.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

#include <QDir>
#include <QFileInfo>

namespace qlm {

namespace {

const QString kGrupo_ai = QStringLiteral("Quiloma");
const QString kSub_ai = QStringLiteral("Aplitop");

bool existe_ai(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(ruta).isFile(); }

// A file beside `base` with the extension `ext`, found whatever the case of its letters; "".
QString hermano_ai(const QString& base, const QString& ext) {
    const QFileInfo i(base);
    const QString buscado = i.completeBaseName() + u'.' + ext;
    for (const QString& n : i.dir().entryList(QDir::Files))
        if (n.compare(buscado, Qt::CaseInsensitive) == 0) return i.dir().filePath(n);
    return QString();
}

// The terrain shown as traced contours over uncoloured triangles.
void curvas_trazadas_ai() {
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Coloreado = 0;
}

// The first polyline of kind `tipo` in the working arrays; 0 when there is none.
int32_t poli_tipo_ai(int32_t tipo) {
    for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i)
        if (W.Poli_Datos[i].Vertices.Limite_Superior() >= 0 && W.Poli_Datos[i].Vertices[0] == tipo) return i;
    return 0;
}

// The axis read with the cross sections becomes the work's axis 1 with their interval and widths,
// superelevation on and no topsoil stripping. The whole set of axis settings goes into the work,
// so that the slots the import does not name keep the user's values instead of zeros.
void ajustes_obra_ai(double intervalo, double izquierda, double derecha) {
    Sesion.Eje_Actual = 1;
    Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), intervalo);
    Ajuste_Eje_Guarda(QStringLiteral("Ancho Izq"), izquierda);
    Ajuste_Eje_Guarda(QStringLiteral("Ancho Drc"), derecha);
    Ajuste_Eje_Guarda(QStringLiteral("Peralte_SiNo"), 1);
    Ajuste_Eje_Guarda(QStringLiteral("Desbroce"), 0);
    Eje_Ajustes_Datos a = Eje_Ajustes_Vigentes();
    a.Intervalo = intervalo;
    a.Ancho_Izq = izquierda;
    a.Ancho_Drc = derecha;
    Eje_Estado.Eje_Ajustes = a;
    Ranuras_Geometria_Escribe(a);
    Ranuras_Desplazadas_Escribe(a);
    Ranuras_Dibujo_Escribe(a);
    Peralte_Ajustes.Peralte_SiNo = 1;
    Peralte_Ajustes.Desbroce = 0;
    Texto_Datos& t = Ranura_DATOS1(Ranura_Peralte);
    t.Altura = 1;
    t.Ancla_Y = 0;
}

// The curve type of the linear work from what the axis held: clothoids are fitted; an axis of
// circular arcs only keeps its radii (with no curves at all its codes would be cleared).
int32_t tipo_acuerdo_ai(const QString& curva) {
    if (curva == QLatin1String("Clo")) return 1;
    if (curva == QLatin1String("Cir")) return 2;
    return 0;
}

// The next regeneration cuts the cross sections whatever it compared last: the axis is new to
// the work, and a first regeneration would otherwise only keep the sections it holds (none).
void seccionar_ai() {
    auto& copia = Eje_Estado.Eje_Copia;
    if (copia.X.Limite_Superior() < 0) copia.X.Redim(0);
    copia.X[0] = 1.0;
    Eje_Estado.Eje_Sin_Cambios = 0;
}

} // namespace

void Aplitop_Propiedades() {
    Guarda_Procedimiento(QStringLiteral("Aplitop_Propiedades"), [&] {
        const QString& q = kGrupo_ai;
        const QString& s = kSub_ai;
        Arreglo<QString> tipos_sec;
        int32_t nsec = 0;
        Fichero_Instalacion_Lee(Carpeta_Secciones_Tipo, QStringLiteral(".Top"), nsec, tipos_sec, -1);
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Importar Ficheros de Aplitop:"));
        const int c_eje = d.Anade_Campo(campo::Casilla, QStringLiteral("Eje en Planta (*.EJE)"), Ajuste_Lee(q, s, QStringLiteral("Eje"), 1));
        const int c_tra = d.Anade_Campo(campo::Casilla, QStringLiteral("Transversales (*.TRA)"), Ajuste_Lee(q, s, QStringLiteral("Tra"), 1));
        const int c_ras = d.Anade_Campo(campo::Casilla, QStringLiteral("Eje Rasante   (*.RAS)"), Ajuste_Lee(q, s, QStringLiteral("Ras"), 1));
        const int c_sec = d.Anade_Campo(campo::Lista, QStringLiteral("Sección Tipo"));
        d.Anade_Elemento(c_sec, QStringLiteral("0 - Sin Sección Tipo"));
        for (int32_t i = 1; i <= nsec; ++i) d.Anade_Elemento(c_sec, QString::number(i) + QStringLiteral(" - ") + Fichero_Nombre(tipos_sec[i]));
        const int sec_previa = Ajuste_Lee(q, s, QStringLiteral("Sec"), 1).toInt();
        d.Selecciona(c_sec, sec_previa >= 1 && sec_previa <= nsec + 1 ? sec_previa : 1);
        d.Mostrar();
        if (!d.Aceptado()) return;
        const bool con_eje = d.Lee(c_eje) == u"1", con_tra = d.Lee(c_tra) == u"1", con_ras = d.Lee(c_ras) == u"1";
        const int32_t sec = d.Lee(c_sec).toInt();
        Ajuste_Guarda(q, s, QStringLiteral("Eje"), con_eje ? 1 : 0);
        Ajuste_Guarda(q, s, QStringLiteral("Tra"), con_tra ? 1 : 0);
        Ajuste_Guarda(q, s, QStringLiteral("Ras"), con_ras ? 1 : 0);
        Ajuste_Guarda(q, s, QStringLiteral("Sec"), sec);
        // The choosers start once in the example folder of these files, when it is installed.
        if (Ajuste_Lee(q, s, QStringLiteral("Guardado"), 0).toInt() == 0) {
            const QString ejemplos = Carpeta_Instalacion(QStringLiteral("Ejemplos/Aplitop"));
            if (QFileInfo(ejemplos).isDir())
                for (const char* k : {"EJE", "TRA", "RAS", "SEC"})
                    Ajuste_Guarda(q, QString::fromLatin1(k), QStringLiteral("Directorio y Nombre"), ejemplos);
            Ajuste_Guarda(q, s, QStringLiteral("Guardado"), 1);
        }
        if (con_tra) {
            int16_t cancela = -1;
            Nuevo_fichero(cancela);
            if (cancela == -1) return;
        }
        // The cross sections and the grade line are taken beside the axis when they are there.
        QString eje, tra, ras, ultimo;
        if (con_eje) {
            Fichero_Elige(eje, QStringLiteral("EJE"), QStringLiteral("Leer fichero EJE de Aplitop:"), QStringLiteral(" Eje en planta (*.EJE)|*.eje"));
            if (existe_ai(eje)) {
                Dibuja(0, 0);
                ultimo = eje;
            }
        }
        const auto elige = [&](QString& f, const QString& clave, const QString& ext, const QString& rotulo, const QString& filtro) {
            if (!ultimo.isEmpty()) {
                Ajuste_Guarda(q, clave, QStringLiteral("Directorio y Nombre"), S_Extrae_Ruta_de_Nombre(QDir::toNativeSeparators(ultimo)));
                f = hermano_ai(ultimo, ext);
            }
            if (f.isEmpty()) Fichero_Elige(f, clave, rotulo, filtro);
            if (existe_ai(f)) ultimo = f;
        };
        if (con_tra)
            elige(tra, QStringLiteral("TRA"), QStringLiteral("tra"), QStringLiteral("Leer fichero TRA de Aplitop:"),
                  QStringLiteral(" Perfiles Transversales (*.TRA)|*.tra"));
        if (con_ras)
            elige(ras, QStringLiteral("RAS"), QStringLiteral("ras"), QStringLiteral("Leer fichero RAS de Aplitop:"),
                  QStringLiteral(" Eje en alzado (*.RAS)|*.ras"));

        QString curva;
        if (existe_ai(eje)) {
            Aplitop_Leer_Eje(eje, curva);
            ultimo = eje;
        }
        int32_t eje_poli = 0, plano = 0;
        bool hay_tra = false;
        if (existe_ai(tra)) {
            double intervalo = 0, izquierda = 0, derecha = 0;
            int16_t a_lo_largo = 0;
            if (!ultimo.isEmpty() && W.NPol > 0) {
                Dibuja(0, 0);
                a_lo_largo = -1;
            }
            Aplitop_Leer_TRA(tra, a_lo_largo, intervalo, izquierda, derecha);
            Calcula_MDT2(0, 0, 10.0, -1);
            curvas_trazadas_ai();
            Dibuja(0, 0);
            Quiloma_Haz();
            eje_poli = poli_tipo_ai(-3200);
            if (eje_poli > 0) {
                W.Poli_Datos[eje_poli].Vertices[0] = -3001;
                ajustes_obra_ai(intervalo, izquierda, derecha);
                Eje_Estado.Obra_Tipo_Acuerdo = tipo_acuerdo_ai(curva);
                Dibuja(0, 0);
                seccionar_ai();
                Clo_Obra_Lineal(eje_poli);
                plano = Doc.Dibujo_Actual;
            }
            hay_tra = true;
        }
        if (existe_ai(ras)) {
            int32_t destino = 0;
            if (hay_tra) {
                const QString nombre = QStringLiteral("Rasante Eje ") + QString::number(Sesion.Eje_Actual);
                for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i)
                    if (Doc.Dibujos[i].Tipo == tipos::Longitudinal && Doc.Dibujos[i].Nombre == nombre) {
                        M_Dibujo_Pon(i, 0);
                        // The grade line drawn by the linear work gives way to the one read.
                        for (int32_t p = 1; p <= W.NPol; ++p)
                            if (W.Poli_Datos[p].Vertices[0] == -400) W.Poli_Datos[p].Vertices[0] = 0;
                        destino = i;
                        break;
                    }
            }
            Aplitop_Leer_Ras(ras, destino);
            // With the linear work just built, the line read becomes its axis's grade line and its
            // elevations reach the sections. Read into a work of its own axes, it is left as read:
            // the work may already hold that axis's grade line.
            const int32_t d = Doc.Dibujo_Actual;
            if (hay_tra && d >= 1 && d <= Doc.Dibujos.Limite_Superior() && Doc.Dibujos[d].Tipo == tipos::Longitudinal &&
                W.NPol >= 1 && W.Poli_Datos[W.NPol].Vertices[0] == -2)
                Perfil_Proyecta(W.NPol, -1, 0);
        }
        Arbol_de_Trabajo();
        if (sec > 1 && plano > 0 && eje_poli > 0) {
            auto& e = Secciones_Tipo_Estado;
            e.Sec_Tipo_Ruta = sec - 1 <= tipos_sec.Limite_Superior() ? tipos_sec[sec - 1] : QString();
            Quiloma_Haz();
            e.Sec_Tipo_Nombre = Fichero_Nombre(e.Sec_Tipo_Ruta);
            if (!existe_ai(e.Sec_Tipo_Ruta)) return;
            QString ruta = e.Sec_Tipo_Ruta;
            Anade_Quiloma_Sel(ruta, QStringLiteral("T"), -1);
            Arbol_de_Trabajo();
            int16_t r = 0;
            Quiloma_Lee1(r);
            M_Dibujo_Pon(plano, 0);
            Obra_Lineal.Obra_Lineal_Ver = -1;
            curvas_trazadas_ai();
            int16_t solo_carga = -1, sin_uso = 0;
            Taludes_Propiedades(solo_carga, sin_uso);
            Clo_Obra_Lineal(poli_tipo_ai(-3001));
        }
        // The entity panel's point switch, flipped twice: as it was, and refreshed.
        for (int k = 0; k < 2; ++k) {
            Lateral_Orden(QString(Cod::Ver_puntos));
            Ventana().Lateral_Actualiza(QString());
        }
        // The work tree names the drawing shown at the end (the plan).
        Arbol_de_Trabajo();
    });
}

} // namespace qlm
