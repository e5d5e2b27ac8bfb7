/*
 * Takes the two band-table commands from their checks and settings dialogs to the finished
 * drawing. Both follow one path: propose a datum, ask for the settings, store the source drawing,
 * open a new Longitudinal, let the table builder fill it and finish with Guitarra_Cierra. The
 * grade command finds its two lines by the kind mark in slot 0 of their vertex lists or, failing
 * that, by picks, the first of which is read from Perfiles.Guitarra_Primera. Storing and building
 * start only once the dialog has been accepted.
 */
#include "road/guitarra_ordenes.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "model/capas_actualiza.h"
#include "model/arbol_navega.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "road/guitarra.h"
#include "road/perfil_consultas.h"
#include "road/perfiles_estado.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

namespace {

constexpr int32_t Tipo_Terreno = -300;
constexpr int32_t Tipo_Rasante = -400;

QString tipo_activo() {
    const int32_t d = Doc.Dibujo_Actual;
    // A current drawing number outside the list gives an empty type instead of a read past its
    // end.
    return d >= 1 && d <= Doc.Dibujos.Limite_Superior() ? std::as_const(Doc.Dibujos)[d].Tipo : QString();
}

// The polyline becomes the only one of its kind in the drawing.
void tipo_unico(int32_t pol, int32_t tipo) {
    // The old marks are cleared before the new one is set; the other way round the new mark would
    // be wiped as well. A pol out of range only clears.
    for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
        auto& v = W.Poli_Datos[i].Vertices;
        if (v.Limite_Superior() >= 0 && std::as_const(v)[0] == tipo) v[0] = 0;
    }
    if (pol >= 1 && pol <= W.NPol) W.Poli_Datos[pol].Vertices[0] = tipo;
}

// The first polyline of a kind on a layer that is on (0 none).
int32_t primera_visible(int32_t tipo) {
    for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
        if (p.Vertices.Limite_Superior() < 0 || p.Vertices[0] != tipo) continue;
        const int32_t c = p.Capa;
        // A layer counts as on when Activa is -1; a layer number outside the table counts as
        // hidden.
        if (c >= 1 && c <= W.Capa_Datos.Limite_Superior() && std::as_const(W.Capa_Datos)[c].Activa == -1) return i;
    }
    return 0;
}

double lee(const Dialogo_Propiedades& d, int campo) { return Val_Texto(d.Lee(campo)); }

// The datum, label height and exaggeration fields both dialogs share; returns the first's number.
int campos_comunes(Dialogo_Propiedades& d, double Z0, double H, double E) {
    // These three fields must stay consecutive and in this order, because lee_comunes reads them
    // at z, z + 1 and z + 2.
    const int z = d.Anade_Campo(campo::Numero, QStringLiteral("Cota de referencia"), Texto_General(Z0));
    d.Anade_Campo(campo::Numero, QStringLiteral("Altura de rotulación"), Texto_General(H));
    d.Anade_Campo(campo::Numero, QStringLiteral("Deformación vertical"), Texto_General(E));
    return z;
}

void lee_comunes(const Dialogo_Propiedades& d, int z, double& Z0, double& H, double& E) {
    Z0 = lee(d, z);
    H = lee(d, z + 1);
    E = lee(d, z + 2);
}

} // namespace

bool Guitarra_Terreno_Dialogo(int32_t pol, double& Z0, double& H, double& E, double& S, int32_t& modo, int32_t& opcion) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Guitarra del Terreno:"));
    d.Anade_Campo(campo::Valor, QStringLiteral("Polilínea"), QString::number(pol));
    const int z = campos_comunes(d, Z0, H, E);
    const int m = d.Anade_Campo(campo::Lista, QStringLiteral("Columnas"));
    d.Anade_Elemento(m, QStringLiteral("En los vértices de la polilínea"));
    d.Anade_Elemento(m, QStringLiteral("A intervalos de la equidistancia"));
    d.Selecciona(m, modo == 1 ? 1 : 2);
    const int s = d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia"), Texto_General(S));
    d.Mostrar();
    // A cancel leaves before any argument is written, so the caller's values stay as proposed.
    if (!d.Aceptado()) return false;
    lee_comunes(d, z, Z0, H, E);
    S = lee(d, s);
    // Only the first list entry means the vertices; whatever else is read falls back to the
    // spacing.
    modo = d.Lee(m).toInt() == 1 ? 1 : 2;
    (void)opcion;
    return true;
}

bool Guitarra_Rasante_Dialogo(int32_t terreno, int32_t rasante, double& Z0, double& H, double& E, double& S) {
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Guitarra Terreno y Rasante:"));
    d.Anade_Campo(campo::Valor, QStringLiteral("Polilínea del terreno"), QString::number(terreno));
    d.Anade_Campo(campo::Valor, QStringLiteral("Polilínea de la rasante"), QString::number(rasante));
    const int z = campos_comunes(d, Z0, H, E);
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Sin perfiles transversales del eje, el terreno cada:"));
    const int s = d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia"), Texto_General(S));
    d.Mostrar();
    if (!d.Aceptado()) return false;
    lee_comunes(d, z, Z0, H, E);
    S = lee(d, s);
    return true;
}

void Guitarra_Cierra(double E, bool sin_deshacer) {
    // Needs the Guitarra_Estado left by the last Texto_cabecera, and comes before the store so
    // that the caption is stored with the table.
    Guitarra_Rotula_Deformacion(E);
    CAPAS_ACTUALIZA(0);
    W.Ver_Flags.Textos_Ver() = 1;
    // The exaggeration is already in the points' Y, so the view must go back to 1 or the heights
    // would be stretched twice. The window's ratio is set to match below.
    W.Vista_Estado.K = 1.0;
    Quiloma_Haz();
    Arbol_de_Trabajo();
    Ventana().Exageracion_Pon(1.0);
    Ventana().Control_Texto(QStringLiteral("Combo1"), QStringLiteral("EV: x1"));
    Orden_Servicios().Orden_Termina(0);
    Vista_Refresca();
    if (sin_deshacer) Deshacer(-1);
    Dibuja(0, 0);
}

void Guitarra_del_Terreno(int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("Guitarra_Terreno "), [&] {
        const QString titulo = QStringLiteral("Guitarra del Terreno:");
        // Proposes the multiple of ten at or below the lowest elevation: 347.2 gives 340 and -3
        // gives -10. The range is tested here because the message for a missing polyline only
        // comes further down.
        double Z0 = pol >= 1 && pol <= W.NPol ? std::floor(Pol_Y_min(pol) / 10) * 10 : 0;
        const QString tipo = tipo_activo();
        if (tipo != tipos::Longitudinal && tipo != tipos::Perfil) {
            MsgBox(QStringLiteral("El dibujo actual no es un Longitudinal ni un Perfil Transversal "), msg::Critico, titulo);
            return;
        }
        if (pol == 0) {
            MsgBox(QStringLiteral("Tienes que indicar el nº de polilinea"), msg::Critico, titulo);
            return;
        }
        double H = 0.5, E = 0, S = 0;
        int32_t modo = 1, opcion = 0;
        if (!Guitarra_Terreno_Dialogo(pol, Z0, H, E, S, modo, opcion)) return;
        // The source drawing is stored first: the terrain mark goes only to the copy.
        Quiloma_Haz();
        tipo_unico(pol, Tipo_Terreno);
        Dibujo_Anade_Tipo(1, tipos::Longitudinal, 1, QStringLiteral("Guitarra"));
        Guitarra_Terreno(pol, Z0, H, E, S, modo, opcion, 0);
        // E went to the builder by reference, so the caption shows the value the builder left in
        // it.
        Guitarra_Cierra(E, false);
    });
}

void Guitarra_Rasante_Inicia() {
    Guarda_Procedimiento(QStringLiteral("Guitarra_Rasante"), [] {
        // When both marked lines are on visible layers the picks are skipped; if either is
        // missing, both lines are asked for.
        const int32_t t = primera_visible(Tipo_Terreno), r = primera_visible(Tipo_Rasante);
        if (t > 0 && r > 0) {
            Guitarra_Rasante_Haz(t, r);
            return;
        }
        int16_t cancela = 0;
        Orden_Servicios().Iniciar(QStringLiteral("POL"), QStringLiteral("Guitarra_Ras"), QStringLiteral("POL"), cancela, 0,
                QStringLiteral("PT"), QString());
    });
}

void Guitarra_Terreno_Rasante_Orden(int32_t rasante) {
    const QString titulo = QStringLiteral("Guitarra Terreno y Rasante:");
    // Stricter than the terrain command, which also takes a cross section (Perfil).
    if (tipo_activo() != tipos::Longitudinal) {
        MsgBox(QStringLiteral("El dibujo actual debe ser un Longitudinal"), msg::Informacion, titulo);
        return;
    }
    if (rasante == 0) {
        MsgBox(QStringLiteral("Tienes que indicar el nº de polilinea"), msg::Critico, titulo);
        return;
    }
    Guitarra_Rasante_Haz(Perfiles.Guitarra_Primera, rasante);
}

void Guitarra_Rasante_Haz(int32_t terreno, int32_t rasante) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Guitarra_Rasante : Error nº "); }, [&] {
        // The extents are brought up to date first: YMin gives the proposed datum, and
        // Guitarra_Rasante sets the height of the vertex labels from YMax.
        MaximosyMinimos(0);
        // The datum is the whole unit at or below the lowest point, so 347.8 gives 347.
        double Z0 = std::floor(W.Vista_Estado.YMin), H = 2.0, E = 5.0, S = 0;
        if (!Guitarra_Rasante_Dialogo(terreno, rasante, Z0, H, E, S)) return;
        Quiloma_Haz();
        Dibujo_Anade_Tipo(1, tipos::Longitudinal, 1, QStringLiteral("Guitarra Rasante"));
        // H and E are corrected in place: an E entered as 0 comes back as 1, and the closing
        // caption then says 1.
        Guitarra_Rasante(terreno, rasante, Z0, H, E, S);
        Guitarra_Cierra(E, true);
    });
}

} // namespace qlm
