// The linear-work window: loading, the set-up of each mode, the axis list and the answers to the
// user's events (the buttons, the lists and the boxes).
#include "road/obra_ventana.h"

#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/ficheros.h"
#include "core/numeros_texto.h"
#include "model/arbol_trabajo.h"
#include "kernels/eje_calculo.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "road/bombeo.h"
#include "road/cajeo_pk.h"
#include "road/cubicacion_estado.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "road/motor_ajustes.h"
#include "road/obra_registros.h"
#include "road/cajeo_ajustes.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_calculo.h"
#include "road/rasante_obra.h"
#include "road/rasante_origen.h"
#include "road/secciones_tipo_biblioteca.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"

#include <array>
#include <cmath>

namespace qlm {

namespace {

const QString Sub_Obra = QStringLiteral("Obra Lineal");

int32_t tipo_poli(int32_t k) {
    const auto& p = W.Poli_Datos[k];
    return p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
}

bool capa_visible(int32_t k) {
    const int32_t c = W.Poli_Datos[k].Capa;
    return c >= 0 && c <= W.Capa_Datos.Limite_Superior() && W.Capa_Datos[c].Activa == -1;
}

int32_t npol_ventana() { return std::min(W.NPol, W.Poli_Datos.Limite_Superior()); }

// The codes of the axis polyline's vertices.
QStringList codigos_eje(int32_t pol) {
    QStringList r;
    if (pol < 1 || pol > npol_ventana()) return r;
    const auto& p = W.Poli_Datos[pol];
    for (int32_t i = 1; i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i) {
        const int32_t v = p.Vertices[i];
        if (v >= 1 && v <= W.NPuntos) r << W.PtoCod[v];
    }
    return r;
}

// The curves the vertex codes of an axis hold: circular ones (a radius, no clothoid length) and
// ones with clothoids (a radius and a clothoid length). "R=200 L=0", as the curves table writes a
// circular curve, has no clothoid.
struct Curvas_Codigos {
    bool Radio = false, Clotoide = false;
};
Curvas_Codigos curvas_codigos(const QStringList& codigos) {
    Curvas_Codigos r;
    for (const QString& c : codigos) {
        double R = 0, L = 0;
        Eje_RL_Lee(c, R, L);
        r.Radio = r.Radio || R > 0;
        r.Clotoide = r.Clotoide || (R > 0 && L > 0);
    }
    return r;
}

int32_t vertices_poli(int32_t pol) { return pol >= 1 && pol <= npol_ventana() ? W.Poli_Datos[pol].NVertices : 0; }

// A polyline picked to become a linear work (an imported alignment, a plain polyline): the window
// describes it, not the current axis of another work.
bool obra_nueva(int32_t pol) { return pol >= 1 && pol <= npol_ventana() && !Es_Eje_Numerado(tipo_poli(pol)); }

QString dos_decimales(double v) { return Formato_Num(v, 2, 0); }
// What a field the window filled with `valor` holds (Campo_Numero).
double campo_valor(const QString& texto, double valor) { return Campo_Numero(texto, valor, 2); }

// A work made from an alignment brought from another program starts at the alignment's own start
// chainage, which its first vertex carries ("PK=-153.1"): "Pk. origen" shows it, and the work
// takes it once the window is confirmed.
void origen_de_alineacion(const Obra_Ventana& v) {
    if (!obra_nueva(v.Obra_Poli) || tipo_poli(v.Obra_Poli) != -3200) return;
    const QStringList codigos = codigos_eje(v.Obra_Poli);
    double pk = 0;
    if (!codigos.isEmpty() && Eje_PK_Lee(codigos.front(), pk)) Eje_Estado.Eje_Ajustes.PK_Origen = pk;
}

// The text height of the cross sections the work keeps, or the one a work without it gets.
double altura_perfiles_obra() {
    const double altura = Ranura_DATOS1(103).Altura;
    return altura == 0 ? Altura_Perfiles_Defecto : altura;
}
int casilla_valor(bool b) { return b ? 1 : 0; }

// The curve type as the list shows it: 1, 2 or 3 by the first character.
int tipo_mostrado(const Formulario_Obra& f) {
    return f.Acuerdo >= 0 && f.Acuerdo < f.Acuerdos.size() ? f.Acuerdos[f.Acuerdo].left(1).toInt() : 0;
}

void boton_pon(Formulario_Obra& f, int i, const QString& texto, bool ver = true) {
    f.Botones[size_t(i)] = texto;
    f.Botones_Ver[size_t(i)] = ver;
}

// The curve editor's button and the curve type follow the list; `corto` the captions a click gives.
void acuerdo_sigue(Obra_Ventana& v, bool corto) {
    Formulario_Obra& f = v.F;
    switch (tipo_mostrado(f)) {
    case 1:
        boton_pon(f, 0, corto ? QStringLiteral("Clotoides") : QStringLiteral("Editar Clotoides"));
        Eje_Estado.Obra_Tipo_Acuerdo = 1;
        break;
    case 2:
        boton_pon(f, 0, corto ? QStringLiteral("Circulares") : QStringLiteral("Editar Radios"));
        Eje_Estado.Obra_Tipo_Acuerdo = 2;
        break;
    case 3:
        f.Botones_Ver[0] = false;
        Eje_Estado.Obra_Tipo_Acuerdo = 0;
        if (!corto) f.Peraltes = false;
        break;
    default: break;
    }
    if (f.Acuerdo >= 0 && f.Acuerdo < f.Acuerdos.size())
        Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Tipo"), f.Acuerdos[f.Acuerdo].left(1));
}

// "Cubicar" with superelevation applied and a transition too short for the crossfall to run out
// over: the user is told the least one and the window stays open.
bool transicion_corta(const Formulario_Obra& f) {
    if (!f.Modo_Cubica || !f.Peraltes || std::fabs(Val_Punto(f.Peralte[3])) >= Transicion_Minima) return false;
    MsgBox(Transicion_Corta_Mensaje(), msg::Informacion, f.Titulo);
    return true;
}

void peraltes_controles(Formulario_Obra& f, int16_t apaga) {
    const bool e = f.Peraltes && apaga != -1;
    f.Peralte_Campos = e;
    if (!e) f.Peraltes = false;
}

void peraltes_activa(Formulario_Obra& f, int16_t a) {
    f.Taludes_Activos = f.Peraltes_Activo = a == -1;
    peraltes_controles(f, a == -1 ? 0 : -1);
}

void secciones(Obra_Ventana& v) {
    Formulario_Obra& f = v.F;
    auto& st = Secciones_Tipo_Estado;
    v.Obra_Secciones.clear();
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        if (d.Tipo != tipos::Seccion) continue;
        const auto& pp = d.Polilineas;
        for (int32_t k = 1; k <= std::min(pp.NPol, pp.Poli_Datos.Limite_Superior()); ++k) {
            const auto& p = pp.Poli_Datos[k];
            if (p.Vertices.Limite_Superior() >= 0 && p.Vertices[0] == -500 && p.NVertices > 3) v.Obra_Secciones << d.Nombre;
        }
    }
    f.Secciones.clear();
    if (!v.Obra_Secciones.isEmpty()) {
        st.Sec_Tipo_Ruta.clear();
        f.Secciones = v.Obra_Secciones;
        f.Seccion = 0;
        st.Sec_Tipo_Ruta_Elegida = st.Sec_Tipo_Ruta = v.Obra_Secciones[0];
        f.Secciones_Titulo = QStringLiteral("3 - Secciones Tipo (") + QString::number(v.Obra_Secciones.size()) + u')';
        return;
    }
    int32_t n = 0;
    Arreglo<QString> rutas;
    Fichero_Instalacion_Lee(Carpeta_Secciones_Tipo, QStringLiteral(".Top"), n, rutas, -1);
    for (int32_t i = 1; i <= n; ++i) {
        v.Obra_Secciones << rutas[i];
        f.Secciones << QString::number(i) + QStringLiteral(" - ") + Fichero_Nombre(rutas[i]);
    }
    // The fourth of the library, or its last when it holds fewer.
    f.Seccion = std::min<int>(3, int(v.Obra_Secciones.size()) - 1);
    if (f.Seccion >= 0) st.Sec_Tipo_Ruta_Elegida = st.Sec_Tipo_Ruta = v.Obra_Secciones[f.Seccion];
}

int32_t perfiles_del_eje() {
    int32_t n = 0;
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        n += d.Tipo == tipos::Perfil && d.Perfil_Bloque.Eje == Sesion.Eje_Actual;
    }
    return n;
}

void elige_eje(Obra_Ventana& v, int entrada) {
    Formulario_Obra& f = v.F;
    if (entrada < 0 || entrada >= f.Ejes.size()) return;
    const QString texto = f.Ejes[entrada];
    if (!texto.startsWith(QLatin1String("Eje "))) return;
    const int32_t n = texto.mid(4).section(u' ', 0, 0).toInt();
    if (n == Sesion.Eje_Actual) return;
    if (MsgBox(QStringLiteral("Quieres cambiar al ") + texto, msg::SiNoCancelar | msg::Informacion, QStringLiteral("Eje activo")) !=
        msg::RespSi)
        return;
    Sesion.Eje_Actual = n;
    for (int32_t k = 1; k <= npol_ventana(); ++k)
        if (tipo_poli(k) == -(3000 + n) && capa_visible(k)) v.Obra_Poli = k;
    f.Eje = entrada;
    f.Eje_Texto = texto;
    Dibuja_1(-1);
    peraltes_controles(f, vertices_poli(v.Obra_Poli) == 2 ? -1 : 0);
}

} // namespace

QString Peralte_Campo(const QString& texto) {
    const double p = std::fabs(Val_Punto(texto));
    return p > 20 ? QStringLiteral("20.00") : Texto_General(p);
}

double Desbroce_Campo(const QString& texto, bool& fuera) {
    const double d = Val_Punto(texto);
    fuera = d < 0 || d > 2;
    return fuera ? 0 : d;
}

QString Rasante_Lista_Texto(int32_t eje, bool con_kv, double largo) {
    return QStringLiteral("Eje ") + QString::number(eje) +
           (con_kv ? QStringLiteral(" con Acuerdos Parabólicos - ") : QStringLiteral(" Alineaciones - ")) +
           QStringLiteral(" Longitud =") + Formato_Num(largo, 3, 0) + u'm';
}

int32_t Obra_Mira_Perfiles() {
    bool s = false, r = false;
    const QString nombre = QStringLiteral("Rasante Eje ") + QString::number(Sesion.Eje_Actual);
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        s |= d.Tipo == tipos::Seccion;
        r |= d.Tipo == tipos::Longitudinal && d.Nombre == nombre;
    }
    return r && s ? 3 : r ? 1 : s ? 2 : 0;
}

void Obra_Eje(Obra_Ventana& v, int32_t& pol) {
    Guarda_Procedimiento(QStringLiteral("Eje"), [&] {
        Formulario_Obra& f = v.F;
        f.Ejes.clear();
        f.Eje = -1;
        if (pol >= 1 && pol <= npol_ventana() && tipo_poli(pol) <= -3001 && tipo_poli(pol) >= -3098)
            Sesion.Eje_Actual = -tipo_poli(pol) - 3000;
        for (int32_t k = 1; k <= npol_ventana(); ++k) {
            const int32_t t = tipo_poli(k);
            if (t > -3001 || t < -3098 || !capa_visible(k)) continue;
            const int32_t n = -t - 3000;
            const auto& p = W.Poli_Datos[k];
            const int32_t v1 = p.NVertices >= 1 && p.Vertices.Limite_Superior() >= 1 ? p.Vertices[1] : 0;
            QString texto = QStringLiteral("Eje ") + QString::number(n) + QStringLiteral(" ->   ") +
                            (v1 >= 1 && v1 <= W.NPuntos ? W.PtoTxt[v1] : QString()) + QStringLiteral(" m");
            if (n == Sesion.Eje_Actual) {
                texto += QStringLiteral("  <Activo> ");
                if (!obra_nueva(pol)) pol = k;
                f.Eje = int(f.Ejes.size());
                f.Eje_Texto = texto;
            }
            f.Ejes << texto;
        }
        if (f.Ejes.isEmpty()) {
            f.Ejes << QStringLiteral("No hay creada ninguna Obra Lineal");
            f.Eje_Texto = f.Ejes[0];
        }
    });
}

void Obra_Carga(Obra_Ventana& v) {
    Guarda_Procedimiento(QStringLiteral("A_Carga"), [&] {
        Formulario_Obra& f = v.F;
        f.Top = int(Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Obra, QStringLiteral("Top"), 1000)));
        if (f.Top < 0) f.Top = 500;
        f.Left = int(Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Obra, QStringLiteral("Left"), 1000)));
        secciones(v);
        auto& tipo = Eje_Estado.Obra_Tipo_Acuerdo;
        if (tipo == 0) tipo = Obra_Tipo_Acuerdo_Lee();
        f.Acuerdos = {Acuerdo_Clotoides, Acuerdo_Circulares, Acuerdo_Ninguno};
        f.Acuerdo = std::clamp(tipo - 1, 0, 2);
        for (int32_t k = 1; k <= npol_ventana() && !obra_nueva(v.Obra_Poli); ++k)
            if (capa_visible(k) && tipo_poli(k) == -(3000 + Sesion.Eje_Actual)) {
                v.Obra_Poli = k;
                break;
            }
        const Curvas_Codigos curvas = curvas_codigos(codigos_eje(v.Obra_Poli));
        if (curvas.Radio) f.Acuerdo = curvas.Clotoide ? 0 : 1;
        // A single straight has no curves to choose; a new work's is its polyline's.
        f.Acuerdo_Activo = (obra_nueva(v.Obra_Poli) ? vertices_poli(v.Obra_Poli) : Eje_Estado.Eje_NVertices) != 2;
        if (!f.Acuerdo_Activo) f.Acuerdo = 2;
        boton_pon(f, 0, QStringLiteral("Editar acuerdos"));
        boton_pon(f, 1, QStringLiteral("Propiedades Geometría"));
        boton_pon(f, 3, QStringLiteral("Propiedades Perfiles"));
        boton_pon(f, 9, QStringLiteral("Crear"));
        boton_pon(f, 10, QStringLiteral("Cancelar"));
        boton_pon(f, 4, QStringLiteral("Añadir Sección"));
        boton_pon(f, 7, QStringLiteral("Propiedades Cajeo"));
        boton_pon(f, 8, QStringLiteral("PK Secc. Tipo"));
        boton_pon(f, 5, QStringLiteral("Cubicar"));
        boton_pon(f, 6, QStringLiteral("Cancelar"));
        boton_pon(f, 11, QStringLiteral("Propiedades Eje"));
        int16_t modo = -1;
        Clo_Propiedades_Peralte(modo);
        // The work takes the settings when the window is confirmed (Registros_Obra_Escribe).
        Clo_Propiedades_Taludes_Lee();
        origen_de_alineacion(v);
        Obra_Rellena(v);
        const auto& a = Eje_Estado.Eje_Ajustes;
        v.Geo_Cortada = {a.Intervalo, a.PK_Origen, a.Ancho_Izq, a.Ancho_Drc};
        acuerdo_sigue(v, false);
    });
}

void Obra_Rellena(Obra_Ventana& v) {
    Formulario_Obra& f = v.F;
    Clo_Bombeo(-1);
    auto& p = Peralte_Ajustes;
    f.Peralte = {dos_decimales(p.Peralte), dos_decimales(p.Bombeo), dos_decimales(p.Sobreancho), dos_decimales(p.Trancision)};
    f.Desbroce = dos_decimales(p.Desbroce);
    f.Volumenes = Obra_Cubicacion.Obra_Volumenes == 1;
    f.Guitarra = Obra_Cubicacion.Obra_Guitarra == 1;
    f.Sobreancho_Ambos = p.Sobreancho_Dbl == 1;
    f.Peraltes = Peralte_Activo(p);
    Dibujo_DATOS1(QString());
    const double altura = altura_perfiles_obra();
    // Fill left, cut left, fill right, cut right, as the records keep them.
    std::array<QString, 4> t{Ranura_DATOS1(100).Texto, Ranura_DATOS1(101).Texto, Ranura_DATOS1(102).Texto, Ranura_DATOS1(103).Texto};
    const std::array<QString, 4> claves{QStringLiteral("Talud Terraplen Iz H/V"), QStringLiteral("Talud desmonte Iz H/V"),
                                        QStringLiteral("Talud Terraplen Dc H/V"), QStringLiteral("Talud desmonte Dc H/V")};
    const std::array<QString, 4> defecto{QStringLiteral("2/1"), QStringLiteral("1/2"), QStringLiteral("2/1"), QStringLiteral("1/2")};
    auto falta = [&] { return std::any_of(t.begin(), t.end(), [](const QString& s) { return s.isEmpty(); }); };
    if (falta())
        for (size_t i = 0; i < 4; ++i) t[i] = Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, claves[i], defecto[i]);
    if (falta()) t = defecto;
    auto& a = Eje_Estado.Eje_Ajustes;
    f.Altura_Perfiles = dos_decimales(altura);
    f.Altura_Planta = dos_decimales(a.Altura);
    f.Taludes = {t[1], t[3], t[0], t[2]};
    a.Ancho_Izq = std::max(a.Ancho_Izq, 10.0);
    a.Ancho_Drc = std::max(a.Ancho_Drc, 10.0);
    f.Singulares = p.Transv_P_Sing == 1;
    // The transition the arcs take: a stored length too short to run a crossfall out over shows
    // as the one used in its place.
    f.Peralte[3] = dos_decimales(Transicion_Arcos(p.Trancision));
    if (a.Intervalo == 1) a.Intervalo = 10;
    f.Geo = {dos_decimales(a.Intervalo), dos_decimales(a.PK_Origen), dos_decimales(a.Ancho_Izq), dos_decimales(a.Ancho_Drc)};
    if (Val_Punto(a.Etiq_Vert) == 1 || Val_Punto(a.Etiq_Esp) == 1) f.Rotular = f.Altura_Planta_Activa = true;
}

void Obra_Cubica_Haz(Obra_Ventana& v) {
    const Formulario_Obra& f = v.F;
    auto& p = Peralte_Ajustes;
    p.Peralte = std::fabs(campo_valor(f.Peralte[0], p.Peralte));
    p.Bombeo = Bombeo_Escrito(std::fabs(campo_valor(f.Peralte[1], p.Bombeo)), 2);
    p.Sobreancho = std::fabs(campo_valor(f.Peralte[2], p.Sobreancho));
    p.Trancision = std::fabs(campo_valor(f.Peralte[3], Transicion_Arcos(p.Trancision)));
    p.Sobreancho_Dbl = casilla_valor(f.Sobreancho_Ambos);
    p.Peralte_SiNo = casilla_valor(f.Peraltes);
    p.Desbroce = std::fabs(campo_valor(f.Desbroce, p.Desbroce));
    p.Transv_P_Sing = casilla_valor(f.Singulares);
    Obra_Cubicacion.Obra_Volumenes = casilla_valor(f.Volumenes);
    Obra_Cubicacion.Obra_Guitarra = casilla_valor(f.Guitarra);
    Obra_Cubicacion.Desbroce = p.Desbroce;
    auto& a = Eje_Estado.Eje_Ajustes;
    // "Rotular Eje" as the user left it (a dialog opened from the window reads the work's switches).
    if (!v.Rotulos.isEmpty()) a.Etiq_Vert = a.Etiq_Esp = a.Etiq_Tras = v.Rotulos;
    // A new start chainage moves the grade line with the stations, from the one the work holds.
    const double origen_obra = Eje_Ajustes_Vigentes().PK_Origen;
    // A station interval, start chainage or section width typed in the window moves every
    // station: the sections are cut again, as the geometry dialog has them. Against the values
    // the stations were cut with, since "PK Secc. Tipo" takes the typed start chainage before.
    std::array<double*, 4> geo{&a.Intervalo, &a.PK_Origen, &a.Ancho_Izq, &a.Ancho_Drc};
    for (size_t k = 0; k < 4; ++k) {
        *geo[k] = campo_valor(f.Geo[k], *geo[k]);
        if (*geo[k] != v.Geo_Cortada[k]) Eje_Secciones_Cortar_De_Nuevo();
    }
    Rasante_Sigue_Origen(origen_obra, a.PK_Origen);
    const double altura = campo_valor(f.Altura_Planta, a.Altura);
    if (altura != a.Altura) a.Altura = a.Altura_Esp = altura;
    // Fill left, cut left, fill right, cut right.
    auto& tal = Eje_Estado.Obra_Taludes.Talud;
    const std::array<QString, 4> textos{f.Taludes[2], f.Taludes[0], f.Taludes[3], f.Taludes[1]};
    for (size_t i = 0; i < 4; ++i) {
        tal[i].Texto = tal[i].Texto_Seccion = textos[i];
        tal[i].Razon = Talud_Razon(textos[i]);
    }
    const double altura_perfiles = campo_valor(f.Altura_Perfiles, altura_perfiles_obra());
    // The records of the work, so that it opens and boxes with what was committed.
    Registros_Obra_Escribe(altura_perfiles);
    auto g = [](const char* clave, const QVariant& valor) { Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QString::fromUtf8(clave), valor); };
    g("PK Origen", a.PK_Origen);
    g("Intervalo", a.Intervalo);
    g("Ancho Izq", a.Ancho_Izq);
    g("Ancho Drc", a.Ancho_Drc);
    g("Altura", a.Altura);
    g("Altura Esp", a.Altura_Esp);
    g("Trasv_pSing", p.Transv_P_Sing);
    g("Transv_P_Sing", p.Transv_P_Sing);   // the key the settings are read under
    g("Peralte_SiNo", p.Peralte_SiNo);
    g("Peralte", p.Peralte);
    g("Bombeo", p.Bombeo);
    g("Sobreancho", p.Sobreancho);
    g("Sobreancho_Dbl", p.Sobreancho_Dbl);
    g("Trancision", p.Trancision);
    g("Desbroce", p.Desbroce);
    g("Volúmenes", 0);
    g("Guitarra", 1);
    auto s = [](const char* clave, const QVariant& valor) {
        Ajuste_Guarda(Grupo_Quiloma, Sub_Seccion_Tipo, QString::fromUtf8(clave), valor);
    };
    s("Talud Terraplen Iz H/V", textos[0]);
    s("Talud desmonte Iz H/V", textos[1]);
    s("Talud Terraplen Dc H/V", textos[2]);
    s("Talud desmonte Dc H/V", textos[3]);
    s("AlturaR", altura_perfiles);
}

void Obra_MiraEje(Obra_Ventana& v) {
    Guarda_Procedimiento(QStringLiteral("MiraEje"), [&] {
        Formulario_Obra& f = v.F;
        const QString n = QString::number(Sesion.Eje_Actual);
        const Curvas_Codigos curvas = curvas_codigos(codigos_eje(v.Obra_Poli));
        const bool radio = curvas.Radio, clotoide = curvas.Clotoide;
        const QString titulo = f.Acuerdo >= 0 && f.Acuerdo < f.Acuerdos.size() ? f.Acuerdos[f.Acuerdo] : QString();
        auto pregunta = [&](const QString& texto) {
            if (MsgBox(texto, msg::SiNoCancelar | msg::Informacion, titulo) == msg::RespSi) Clo_Convierte(v.Obra_Poli);
        };
        // Asked only about the curves the axis has: an axis of bare alignments has none to change.
        switch (tipo_mostrado(f)) {
        case 1:
            if (radio && !clotoide && vertices_poli(v.Obra_Poli) > 2)
                pregunta(QStringLiteral("Tienes Acuerdos Circulares en el Eje ") + n +
                         QStringLiteral("\r\n¿Quieres cambiarlos por acuerdos con Clotoides?"));
            break;
        case 2:
            if (clotoide && vertices_poli(v.Obra_Poli) > 2)
                pregunta(QStringLiteral("Tienes Acuerdos con Clotoides en el Eje ") + n +
                         QStringLiteral("\r\n¿Quieres cambiarlos por acuerdos Circulares?"));
            break;
        case 3: {
            const auto& p = W.Poli_Datos[v.Obra_Poli];
            for (int32_t i = 1; v.Obra_Poli >= 1 && i <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++i)
                if (p.Vertices[i] >= 1 && p.Vertices[i] <= W.NPuntos) W.PtoCod[p.Vertices[i]].clear();
            f.Peraltes = false;
            break;
        }
        default: break;
        }
    });
}

void Obra_Mira_Rasante(Obra_Ventana& v) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Rasante"), [&] {
        Formulario_Obra& f = v.F;
        f.Rasantes.clear();
        int32_t pol = 0;
        double largo = 0;
        int16_t kv = 0;
        Clo_Rasante_Busca(pol, largo, kv);
        if (pol < 1) {
            f.Rasante_Estado = QStringLiteral("Provisional ");
            for (const char* s : {" con Alineaciones Rectas", " con Acuerdos Parabólicos (no disponible) ",
                                  " toda en Desmonte  (no disponible)", " toda en Terraplen (no disponible)"})
                f.Rasantes << QStringLiteral("Crear") + QString::fromUtf8(s);
        } else {
            f.Rasante_Estado = QStringLiteral("Existente");
            f.Rasantes << Rasante_Lista_Texto(Sesion.Eje_Actual, kv == -1, largo);
        }
        f.Rasante_Texto = f.Rasantes[0];
    });
}

bool Obra_Atiende(Obra_Ventana& v, const Evento_Obra& e) {
    Formulario_Obra& f = v.F;
    bool cierra = false;
    Guarda_Procedimiento(QStringLiteral("IcoN1_Tocado"), [&] {
        switch (e.tipo) {
        case Evento_Obra::Eje: return elige_eje(v, e.indice);
        case Evento_Obra::Acuerdo:
            f.Acuerdo = e.indice;
            f.Botones_Ver[0] = true;
            return acuerdo_sigue(v, true);
        case Evento_Obra::Seccion:
            if (e.indice >= 0 && e.indice < v.Obra_Secciones.size()) {
                f.Seccion = e.indice;
                Secciones_Tipo_Estado.Sec_Tipo_Ruta_Elegida = Secciones_Tipo_Estado.Sec_Tipo_Ruta = v.Obra_Secciones[e.indice];
            }
            return;
        case Evento_Obra::Rotular: {
            // The switches in memory; the work takes them when the window is confirmed.
            f.Altura_Planta_Activa = f.Rotular;
            v.Rotulos = f.Rotular ? QStringLiteral("1") : QStringLiteral("0");
            auto& a = Eje_Estado.Eje_Ajustes;
            a.Etiq_Vert = a.Etiq_Esp = a.Etiq_Tras = v.Rotulos;
            return;
        }
        case Evento_Obra::Peraltes: return peraltes_controles(f, 0);
        case Evento_Obra::Peralte_Sale:
            if (e.indice == 0) f.Peralte[0] = Peralte_Campo(f.Peralte[0]);
            if (e.indice == 1) f.Peralte[1] = dos_decimales(Bombeo_Escrito(std::fabs(Val_Punto(f.Peralte[1])), 2));
            return;
        case Evento_Obra::Talud_Sale: {
            if (e.indice < 0 || e.indice > 3) return;
            double h = 0, w = 0;
            if (HV(f.Taludes[size_t(e.indice)], -1, h, w) == -1) f.Taludes[size_t(e.indice)] = QStringLiteral("1/2");
            return;
        }
        case Evento_Obra::Desbroce: {
            bool fuera = false;
            Peralte_Ajustes.Desbroce = Desbroce_Campo(f.Desbroce, fuera);
            if (fuera) f.Desbroce = QStringLiteral("0.00");
            return;
        }
        case Evento_Obra::Boton: break;
        }
        Secciones_Tipo_Estado.Dibujo_Guardado = Doc.Dibujo_Actual;
        switch (e.indice) {
        case 0: {
            int32_t copia = v.Obra_Poli;
            const int32_t t = Eje_Estado.Obra_Tipo_Acuerdo;
            if (t == 1 || t == 2) Clotoide_Acuerdos(copia, 0, t == 2 ? -1 : 0, 0, 0);
            break;
        }
        case 1:
            if (Clo_Geomeria_Eje(0) != 0) Obra_Rellena(v);
            break;
        case 3: {
            Perfil_Datos r;
            double altura = 0;
            Motor_Ajustes_Pide(r, v.Obra_Poli, altura);
            break;
        }
        case 4:
            if (Clo_Elige_Una_Secc() == -1) {
                Arbol_de_Trabajo();
                if (!Secciones_Tipo_Estado.Sec_Tipo_Nombre.isEmpty()) {
                    f.Secciones = {Fichero_Nombre(Secciones_Tipo_Estado.Sec_Tipo_Nombre)};
                    f.Seccion = 0;
                }
                Dibuja_1(0);
            }
            break;
        case 5:
        case 9:
            if (transicion_corta(f)) break;
            Obra_MiraEje(v);
            Obra_Mira_Rasante(v);
            Obra_Cubica_Haz(v);
            if (e.indice == 5) {
                v.A_Cubica = -1;
                v.A_Modifica = casilla_valor(f.Mdt_Modificado);
            } else {
                v.A_Haz = -1;
            }
            cierra = true;
            break;
        case 6:
        case 10:
            v.Obra_Salir = -1;
            cierra = true;
            break;
        case 7: {
            int16_t modo = 0;
            Sec_Tipo_Obra_Lineal(modo);
            Obra_Rellena(v);
            break;
        }
        case 8:
            Eje_Estado.Eje_Ajustes.PK_Origen = campo_valor(f.Geo[1], Eje_Estado.Eje_Ajustes.PK_Origen);
            Peralte_Ajustes.Transv_P_Sing = casilla_valor(f.Singulares);
            Secion_Tipo_por_Pk(v.Obra_Salir, 0, 0);
            break;
        case 11:
            // Its switches, confirmed, are the work's: the box's own choice is then no longer pending.
            if (Clo_Propiedades_Eje(0, 0) != 0) {
                v.Rotulos.clear();
                Obra_Rellena(v);
            }
            break;
        default: break;
        }
    });
    return cierra;
}

Obra_Ventana f_Obra_A_Carga(int16_t& salir, int32_t& poli, const QString& obra) {
    Obra_Ventana v;
    v.Modo = obra;
    Guarda_Procedimiento(QStringLiteral("A_Carga"), [&] {
        const int32_t eje_antes = Sesion.Eje_Actual;
        v.Obra_Poli = poli;
        Obra_Carga(v);
        Obra_Eje(v, v.Obra_Poli);
        const QString cuenta = QStringLiteral(" (") + QString::number(perfiles_del_eje()) + u')';
        Formulario_Obra& f = v.F;
        if (obra == QLatin1String("Crear") || obra == QLatin1String("Recalcular")) {
            boton_pon(f, 9, obra);
            f.Titulo = obra + QStringLiteral(" Obra Lineal");
            // Superelevation is off for a created work; it is stored only when the window is confirmed.
            f.Peraltes = false;
            Eje_Estado.Modo_Cubicar = 0;
            f.Modo_Cubica = false;
            f.Rasante_Ver = false;
            f.Perfiles_Titulo = QStringLiteral("2 - Perfiles Transversales") + cuenta;
            f.Botones_Ver[3] = true, f.Botones_Ver[7] = false;
        } else if (obra == QLatin1String("Cubica")) {
            const int32_t hay = Obra_Mira_Perfiles();
            if (hay == 2) {
                MsgBox(QStringLiteral("No existe el Perfil Longitudinal del Eje ") + QString::number(Sesion.Eje_Actual) +
                           QStringLiteral(", recalcula la Obra Lineal."),
                       msg::Informacion, QStringLiteral("Cubicar Obra Lineal"));
                return;
            }
            // An axis whose linear work was never made (no grade-line drawing, no typical section):
            // "Cubicar" would box nothing, so the window says what comes first instead of opening.
            if (hay == 0) {
                MsgBox(QStringLiteral("No existe la Obra Lineal del Eje ") + QString::number(Sesion.Eje_Actual) +
                           QStringLiteral(" (su perfil longitudinal y sus perfiles transversales): créala con "
                                          "«Crear o recalcular obra lineal» antes de cajearla."),
                       msg::Informacion, QStringLiteral("Cubicar Obra Lineal"));
                return;
            }
            f.Titulo = QStringLiteral("Cubicar Obra Lineal");
            peraltes_activa(f, -1);
            Obra_Mira_Rasante(v);
            peraltes_controles(f, 0);
            if (vertices_poli(v.Obra_Poli) == 2) f.Peraltes = false;
            f.Modo_Cubica = true;
            Eje_Estado.Modo_Cubicar = -1;
            f.Rasante_Ver = true;
            f.Perfiles_Titulo = QStringLiteral("4 - Perfiles Transversales") + cuenta;
            f.Botones_Ver[3] = false, f.Botones_Ver[7] = true;
        }
        Ventana_Obra().Muestra(f, [&v](Formulario_Obra&, const Evento_Obra& e) { return Obra_Atiende(v, e); });
        Ajuste_Guarda(Grupo_Quiloma, Sub_Obra, QStringLiteral("Top"), f.Top);
        Ajuste_Guarda(Grupo_Quiloma, Sub_Obra, QStringLiteral("Left"), f.Left);
        // Cancelled: the axis settings the window changed in memory ("Rotular Eje", the widths and
        // interval its fill corrects, the origin "PK Secc. Tipo" takes) and the superelevation
        // settings (the topsoil depth as typed, "Añadir en ptos singulares" as ticked for the
        // table of sections by station) are again those of the work and the store, where only a
        // confirmed window or dialog writes.
        if (v.A_Haz == 0 && v.A_Cubica == 0) {
            Clo_Propiedades_Taludes_Lee();
            Clo_Propiedades_Peralte();
        }
        salir = v.Obra_Salir;
        poli = v.Obra_Poli;
        if (v.Obra_Salir == -1 && Sesion.Eje_Actual != eje_antes) Sesion.Eje_Actual = eje_antes;
    });
    return v;
}

} // namespace qlm
