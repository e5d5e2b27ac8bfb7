// Boxing a whole road: every section fitted with its slopes on the ground, the volumes listed and
// kept with the work, the stake-out plan drawn, and the checks that stop the run.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "core/fichero_top.h"
#include "core/dibujo_datos1.h"
#include "platform/ajustes.h"
#include "road/cajeo_ajustes.h"
#include "view/eje_estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "core/numeros_texto.h"
#include "obra_cajeo.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_orden.h"
#include "road/cajeo_pk.h"
#include "road/cajeo_compensa.h"
#include "road/guitarra.h"
#include "road/perfil_proyecta.h"
#include "road/rasante_obra.h"
#include "road/obra_ventana.h"
#include "platform/ventana_obra.h"
#include "view/eje_ajustes.h"
#include "work/ejemplos.h"
#include "qlm_rutas.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Cajeo_Obra = Obra_Cajeo;

struct Resultado {
    QString informe;
    double desmonte = 0, terraplen = 0, diferencia = 0;
};

Resultado cajea() {
    Resultado r;
    Cajeo(QStringLiteral("T4"), r.informe, r.desmonte, r.terraplen, r.diferencia, -1, 0);
    return r;
}

const Dibujo* dibujo_llamado(const QString& nombre) {
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == nombre) return &Doc.Dibujos[i];
    return nullptr;
}

// The ground line of a section drawing as it was cut, linear between its samples.
double suelo_lineal(double pk, double x) {
    const double x0 = std::floor((x + 30) / 2.5) * 2.5 - 30, x1 = x0 + 2.5;
    const double z0 = Obra_Cajeo::Suelo(pk, x0), z1 = Obra_Cajeo::Suelo(pk, x1);
    return z0 + (z1 - z0) * (x - x0) / 2.5;
}

// The user of the linear-work window who presses "Cubicar".
void cubicar(Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 5}); }

} // namespace

TEST_F(Cajeo_Obra, CadaSeccionEncajadaYMedida) {
    Obra();
    W.Ver_Flags.Terreno.Equidistancia_Finas = 0.5;
    W.Ver_Flags.Terreno.Equidistancia_Maestras = 2.5;
    const Resultado r = cajea();
    EXPECT_TRUE(Guion().informes.empty());
    ASSERT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 11u);
    double cut = 0, fill = 0;
    const Perfil_Bloque* previo = nullptr;
    auto r2 = [](double v) { return std::round(v * 100) / 100; };
    QString lados;
    for (const Cajeo_Estacion& e : Cajeo_Estado.Cajeo_Estaciones) {
        ASSERT_GT(e.Dibujo, 0);
        const Dibujo& d = Doc.Dibujos[e.Dibujo];
        const double pk = d.Perfil_Bloque.Valores[0];
        // The fitted line ends where its slopes meet the ground.
        const Poli_Datos* encajada = nullptr;
        for (int32_t l = 1; l <= d.Polilineas.NPol; ++l)
            if (d.Polilineas.Poli_Datos[l].Vertices[0] == Tipo_Seccion_Encajada) encajada = &d.Polilineas.Poli_Datos[l];
        ASSERT_NE(encajada, nullptr) << pk;
        const auto& pt = d.Puntos;
        for (int32_t v : {1, encajada->NVertices}) {
            const int32_t q = encajada->Vertices[v];
            EXPECT_NEAR(pt.PtoY[q], suelo_lineal(pk, pt.PtoX[q]), 1e-6) << pk;
            EXPECT_EQ(pt.PtoCod[q], QStringLiteral("Rasante"));
        }
        EXPECT_NEAR(e.Ancho_Izq, -pt.PtoX[encajada->Vertices[1]], 1e-9);
        EXPECT_NEAR(e.Cota_Rasante, d.Perfil_Bloque.Valores[2], 1e-9);
        // The platform sits on the grade.
        EXPECT_NEAR(pt.PtoY[encajada->Vertices[4]], d.Perfil_Bloque.Valores[2], 1e-9);
        lados += e.Lados.mid(7, 2) + QLatin1Char(' ');
        if (previo) {
            const double dpk = pk - previo->Valores[0];
            cut += (r2(previo->Valores[4]) + r2(d.Perfil_Bloque.Valores[4])) * dpk / 2;
            fill += (r2(previo->Valores[3]) + r2(d.Perfil_Bloque.Valores[3])) * dpk / 2;
        }
        previo = &d.Perfil_Bloque;
    }
    // The hillside turns over along the road: the right side goes from fill to cut.
    EXPECT_TRUE(lados.startsWith(QStringLiteral("D"))) << lados.toStdString();
    EXPECT_TRUE(lados.trimmed().endsWith(QStringLiteral("D"))) << lados.toStdString();
    EXPECT_TRUE(lados.contains(QStringLiteral("T"))) << lados.toStdString();
    EXPECT_GT(cut, 0);
    EXPECT_GT(fill, 0);
    EXPECT_NEAR(r.desmonte, cut, 0.0005 * 11);
    EXPECT_NEAR(r.terraplen, fill, 0.0005 * 11);
    EXPECT_NEAR(r.diferencia, r.terraplen - r.desmonte, 1e-9);
    EXPECT_TRUE(r.informe.startsWith(QStringLiteral("Volúmenes Eje 1 (11 Perf.)\r\n")));

    // The listing document, the summary kept with the work and shown.
    const Dibujo* v = dibujo_llamado(QStringLiteral("Volúmenes Eje 1"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Tipo, tipos::Otros);
    EXPECT_TRUE(v->Dibujo_Opciones.contains(QStringLiteral("VOLÚMENES DE TIERRA - EJE 1")));
    EXPECT_EQ(Ranura_DATOS1(16).Texto, r.informe + QStringLiteral("\r\n"));
    EXPECT_EQ(Ranura_DATOS1(121).Texto, r.informe);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Volúmenes Eje 1:"));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);

    // The stake-out plan: its layers, the outline closing on its first point, a point at each
    // slope limit coded with its offset and its height under the grade.
    const Dibujo* p = dibujo_llamado(QStringLiteral("Replanteo Eje 1"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Tipo, tipos::Planta);
    // Its terrain model draws contours as the road's plan does.
    EXPECT_GE(p->Triangulos.NTri, 1);
    EXPECT_EQ(p->Visualizacion.Ver_Flags.Terreno.Equidistancia_Finas, 0.5);
    EXPECT_EQ(p->Visualizacion.Ver_Flags.Terreno.Equidistancia_Maestras, 2.5);
    QStringList capas;
    for (int32_t c = 1; c <= p->Capas.NCapas; ++c) capas << p->Capas.Capa_Datos[c].Nombre;
    EXPECT_EQ(capas.join(u','), QStringLiteral("Replanteo,Terraplen,Desmonte,Puntos,Lineas Terraplen,Lineas Desmonte"));
    const Poli_Datos& contorno = p->Polilineas.Poli_Datos[1];
    EXPECT_EQ(contorno.Vertices[0], -200);
    EXPECT_EQ(contorno.Vertices[1], 1);
    EXPECT_EQ(contorno.Vertices[contorno.NVertices], 1);
    EXPECT_TRUE(p->Puntos.PtoCod[1].startsWith(QStringLiteral("DE=")));
    EXPECT_TRUE(p->Puntos.PtoCod[1].contains(QStringLiteral("/CR=")));
    EXPECT_NEAR(p->Puntos.PtoX[1], -Cajeo_Estado.Cajeo_Estaciones[0].Ancho_Izq, 1e-6);
    int32_t interpolados = 0, en_desmonte = 0, en_terraplen = 0;
    for (int32_t q = 1; q <= p->Puntos.NPuntos; ++q) interpolados += p->Puntos.PtoCod[q].endsWith(QStringLiteral("/Interpolado"));
    for (int32_t l = 1; l <= p->Polilineas.NPol; ++l) {
        en_terraplen += p->Polilineas.Poli_Datos[l].Capa == 2;
        en_desmonte += p->Polilineas.Poli_Datos[l].Capa == 3;
    }
    EXPECT_GE(interpolados, 1);            // the right side goes from fill to cut
    EXPECT_GT(en_terraplen, 0);
    EXPECT_GT(en_desmonte, 0);
    EXPECT_GT(p->Triangulos.NTri, 0);      // its terrain model
}

TEST_F(Cajeo_Obra, OtraVezDaLoMismo) {
    Obra();
    const Resultado a = cajea();
    const Resultado b = cajea();
    EXPECT_TRUE(Guion().informes.empty());
    EXPECT_GT(a.desmonte, 0);
    // The ground stripped by the first run is taken back: nothing is stripped twice.
    EXPECT_NEAR(b.desmonte, a.desmonte, 0.01);
    EXPECT_NEAR(b.terraplen, a.terraplen, 0.01);
    int32_t volumenes = 0, replanteos = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        volumenes += Doc.Dibujos[i].Nombre == QStringLiteral("Volúmenes Eje 1");
        replanteos += Doc.Dibujos[i].Nombre == QStringLiteral("Replanteo Eje 1");
    }
    EXPECT_EQ(volumenes, 1);
    EXPECT_EQ(replanteos, 1);
}

TEST_F(Cajeo_Obra, ComprobacionesQueParan) {
    struct Caso {
        const char* nombre;
        std::function<void(Obra_Cajeo&)> prepara;
        QString mensaje;
    };
    const Caso casos[] = {
        {"fuera de la planta", [](Obra_Cajeo&) { Dibujo_Recarga(3); }, QStringLiteral("debes estar en un dibujo de planta")},
        {"sin sección tipo",
         [](Obra_Cajeo& o) { Doc.Dibujos[o.seccion].Tipo = tipos::Otros; },
         QStringLiteral("No hay ninguna Sección Tipo para cajear, añade una.")},
        {"sin rasante de la sección",
         [](Obra_Cajeo& o) { Doc.Dibujos[o.seccion].Polilineas.Poli_Datos[1].Vertices[0] = 0; },
         QStringLiteral("La Sección Tipo no tiene una rasante definida para cajear")},
    };
    for (const Caso& c : casos) {
        SetUp();
        Obra();
        c.prepara(*this);
        const Documento antes = Doc;
        Guion().mostrados.clear();
        cajea();
        ASSERT_FALSE(Guion().mostrados.empty()) << c.nombre;
        EXPECT_EQ(Guion().mostrados.front().texto, c.mensaje) << c.nombre;
        EXPECT_TRUE(Cajeo_Estado.Cajeo_Estaciones.empty()) << c.nombre;
        EXPECT_EQ(dibujo_llamado(QStringLiteral("Replanteo Eje 1")), nullptr) << c.nombre;
    }
    // Without a grade line nothing is fitted and no message is shown.
    SetUp();
    Obra();
    Doc.Dibujos[2].Nombre = QStringLiteral("Rasante Eje 2");
    Guion().mostrados.clear();
    const Resultado r = cajea();
    EXPECT_TRUE(Cajeo_Estado.Cajeo_Estaciones.empty());
    EXPECT_EQ(r.desmonte, 0);
    EXPECT_TRUE(Guion().informes.empty());
}

// The volumes command boxes the road through the regeneration of the linear work once the
// linear-work window is closed by "Cubicar", and shows the volumes; a window left otherwise
// computes nothing. "Cubicar" again on the unchanged work fits it again. Without the axis in the
// plan the user picks the polyline of the linear work first.
TEST_F(Cajeo_Obra, OrdenDeVolumenes) {
    Obra();
    Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
    Ejecuta_Orden(QStringLiteral("5113"));
    EXPECT_TRUE(Cajeo_Estado.Cajeo_Estaciones.empty());
    ASSERT_EQ(ventana.vistos.size(), 1u);
    EXPECT_EQ(ventana.vistos[0].Titulo, QStringLiteral("Cubicar Obra Lineal"));
    const auto volumenes = [] {
        std::vector<QString> v;
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Cubicar Obra Lineal")) v.push_back(m.texto);
        return v;
    };
    ventana.usuarios.push_back(cubicar);
    Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5113"));
    EXPECT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 11u);
    EXPECT_NE(dibujo_llamado(QStringLiteral("Replanteo Eje 1")), nullptr);
    // The regeneration computed the axis and showed the volumes.
    EXPECT_GT(Eje_Estado.PK_Final, 199);
    ASSERT_EQ(volumenes().size(), 1u);
    EXPECT_TRUE(volumenes()[0].startsWith(QStringLiteral("Volúmenes Eje 1 (11 Perf.)")));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    // The quiet switches are back as they were.
    EXPECT_EQ(Cajeo_Estado.Sin_Dibujar, 0);
    EXPECT_EQ(Cajeo_Estado.Sin_Avisar, 0);
    EXPECT_EQ(Eje_Estado.Cubicar_Pedido, 0);
    // Nothing changed since: "Cubicar" still fits and lists.
    Cajeo_Estado.Cajeo_Estaciones.clear();
    Guion().mostrados.clear();
    ventana.usuarios.push_back(cubicar);
    Ejecuta_Orden(QStringLiteral("5113"));
    EXPECT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 11u);
    EXPECT_EQ(volumenes().size(), 1u);
    EXPECT_TRUE(Guion().informes.empty());
    // Another axis number current: no window; the pick of the linear work's polyline would start,
    // but a plan without a terrain model ends it at once.
    Sesion.Eje_Actual = 2;
    const size_t vistos = ventana.vistos.size();
    Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5113"));
    EXPECT_EQ(ventana.vistos.size(), vistos);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No hay MDT creado"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

// The slopes dialog: a slope that is not "H/V" with both parts above 0 shows why and the dialog
// again; accepted, the slopes go to the work and the store, the depth and superelevation to the
// work's record; a peralte above 15 is cut to 15.
TEST_F(Cajeo_Obra, DialogoDeTaludes) {
    Obra();
    Guion().propiedades.push_back({false, {{2, QStringLiteral("0/1")}}});
    Guion().propiedades.push_back({false, {{2, QStringLiteral("3/2")}, {6, QStringLiteral("1,5/1")}, {8, QStringLiteral("-0.2")},
                                           {11, QStringLiteral("20")}}});
    int16_t modo = 0, nada = 0;
    Taludes_Propiedades(modo, nada);
    EXPECT_EQ(modo, 0);
    ASSERT_EQ(Guion().formularios.size(), 2u);
    EXPECT_EQ(Guion().formularios[0].titulo, QStringLiteral("Parámetro de Cajeo:"));
    EXPECT_EQ(Guion().formularios[0].campos[1].valor, QStringLiteral("2/1"));   // a new work: the built-in slopes
    EXPECT_EQ(Guion().formularios[0].campos[4].valor, QStringLiteral("1/2"));
    EXPECT_EQ(Guion().formularios[1].campos[1].valor, QStringLiteral("0/1"));   // shown again as typed
    EXPECT_TRUE(Guion().Textos().join(u'|').contains(QStringLiteral("debe tener valores mayores de 0")));
    EXPECT_EQ(Ranura_DATOS1(100).Texto, QStringLiteral("3/2"));
    EXPECT_EQ(Ranura_DATOS1(103).Texto, QStringLiteral("1,5/1"));
    EXPECT_NEAR(Eje_Estado.Obra_Taludes.Talud[0].Paso_V, 2.0 / 3, 1e-12);
    EXPECT_NEAR(Eje_Estado.Obra_Taludes.Talud[3].Paso_V, 1 / 1.5, 1e-12);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, QStringLiteral("Talud Terraplen Iz H/V"), QString()), QStringLiteral("3/2"));
    EXPECT_EQ(Peralte_Ajustes.Peralte, 15);
    EXPECT_NEAR(Peralte_Ajustes.Desbroce, 0.2, 1e-12);
    const Texto_Datos& r = Ranura_DATOS1(Ranura_Peralte);
    EXPECT_EQ(r.X, -1);
    EXPECT_EQ(r.Y, 15);
    // Cancelled: nothing stored.
    Guion().propiedades.push_back({true, {}});
    Taludes_Propiedades(modo, nada);
    EXPECT_EQ(modo, -1);
    EXPECT_EQ(Ranura_DATOS1(100).Texto, QStringLiteral("3/2"));
}

// A long road's listing goes on in a second document, so that the work can still be saved; a
// shorter listing afterwards empties the part left over.
TEST_F(Cajeo_Obra, ListadoLargoEnVariosDocumentos) {
    Obra(320);
    const Resultado r = cajea();
    EXPECT_TRUE(Guion().informes.empty());
    const Dibujo* a = dibujo_llamado(QStringLiteral("Volúmenes Eje 1"));
    const Dibujo* b = dibujo_llamado(QStringLiteral("Volúmenes Eje 1 (2)"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_LE(a->Dibujo_Opciones.size(), 65535);
    EXPECT_TRUE(b->Dibujo_Opciones.contains(QStringLiteral(" Desmonte   =")));
    QByteArray bytes;
    QString error;
    Quiloma_Haz();
    EXPECT_TRUE(Top_Escribe(Doc, bytes, error)) << error.toStdString();
    EXPECT_GT(r.desmonte, 0);
    // Fewer sections of the axis: one part is enough, the second is emptied.
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Perfil && Doc.Dibujos[i].Perfil_Bloque.Valores[0] > 400) Doc.Dibujos[i].Perfil_Bloque.Eje = 2;
    Dibujo_Recarga(1);
    cajea();
    EXPECT_TRUE(dibujo_llamado(QStringLiteral("Volúmenes Eje 1 (2)"))->Dibujo_Opciones.isEmpty());
}

// Two typical sections by station ranges: the ranges edited in their table are kept with the
// work and read back silently; each section takes the range it lies in.
TEST_F(Cajeo_Obra, SeccionesPorRangosDePK) {
    Obra(11);
    Crear(tipos::Seccion, QStringLiteral("Camino"));
    Dibujo_Recarga(Doc.NDibujos);
    const int32_t camino = Doc.NDibujos;
    Poli({{-6, -2}, {-2, -0.06}, {0, 0}, {2, -0.06}, {6, -2}}, -500);
    Quiloma_Haz();
    Dibujo_Recarga(1);
    // The window's station-range button, then "Cubicar".
    Ventana_Obra_Guion_Instala().usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        envia({Evento_Obra::Boton, 8});
        cubicar(f, envia);
    });
    Guion().ediciones_secciones_pk.push_back([](Tabla_Secciones_PK& t) {
        EXPECT_EQ(t.secciones, (QStringList{QStringLiteral("Dos carriles"), QStringLiteral("Camino")}));
        t.filas = {{0, QStringLiteral("INICIO"), QStringLiteral("Dos carriles")}, {100, QString(), QStringLiteral("Camino")}};
        return true;
    });
    Ejecuta_Orden(QStringLiteral("5113"));
    ASSERT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 11u);
    for (const Cajeo_Estacion& e : Cajeo_Estado.Cajeo_Estaciones) {
        const double pk = Doc.Dibujos[e.Dibujo].Perfil_Bloque.Valores[0];
        EXPECT_EQ(Cajeo_Estado.Seccion_Tipo_de_Perfil[size_t(e.Dibujo)], pk < 100 ? seccion : camino) << pk;
        // The track is narrower: its left platform edge at 2 m.
        const Dibujo& d = Doc.Dibujos[e.Dibujo];
        for (int32_t l = 1; l <= d.Polilineas.NPol; ++l) {
            const Poli_Datos& p = d.Polilineas.Poli_Datos[l];
            if (p.Vertices[0] == Tipo_Seccion_Encajada) EXPECT_DOUBLE_EQ(d.Puntos.PtoX[p.Vertices[2]], pk < 100 ? -6 : -2) << pk;
        }
    }
    // Kept with the work and read back without the table.
    const Dibujo* t = dibujo_llamado(QStringLiteral("PK de Secciones"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Puntos.PtoCapa[1], 2);
    EXPECT_EQ(t->Puntos.PtoNum[2], QStringLiteral("Camino"));
    int16_t detener = 0;
    Secion_Tipo_por_Pk(detener, -1, 0);
    ASSERT_EQ(Cajeo_Estado.PK_Secciones.size(), 2u);
    EXPECT_EQ(Cajeo_Estado.PK_Secciones[1].PK, 100);
    EXPECT_EQ(Cajeo_Estado.PK_Secciones[1].Dibujo_Seccion, camino);
    EXPECT_TRUE(Guion().informes.empty());
}

// A typical section with a material layer ("V_" and its name): boxing the road measures the
// material on every section and lists it in its own document beside the earthworks, and the
// volumes shown end with the material; the plan stays the drawing shown.
TEST_F(Cajeo_Obra, MaterialesConLosVolumenes) {
    Obra(3);
    Dibujo_Recarga(seccion);
    Capa_Anade(QStringLiteral("V_Firme"), -1, 0x808080, 0);
    Poli({{-6, -0.12}, {6, -0.12}, {6, -0.42}, {-6, -0.42}, {-6, -0.12}}, 0, int32_t(W.NCapas));
    Quiloma_Haz();
    Dibujo_Recarga(1);
    Ventana_Obra_Guion_Instala().usuarios.push_back(cubicar);
    Ejecuta_Orden(QStringLiteral("5113"));
    const Dibujo* m = dibujo_llamado(QStringLiteral("Volúmenes Materiales - Eje 1"));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Dibujo_Opciones.contains(QStringLiteral("MATERIAL - FIRME")));
    EXPECT_TRUE(Eje_Estado.Materiales_Texto.contains(QStringLiteral("Materiales:")));
    QString mostrado;
    for (const auto& g : Guion().mostrados)
        if (g.titulo == QStringLiteral("Cubicar Obra Lineal")) mostrado = g.texto;
    EXPECT_TRUE(mostrado.endsWith(Eje_Estado.Materiales_Texto)) << mostrado.toStdString();
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_TRUE(Guion().informes.empty());
}

// A vertical curve of Kv 20,000 at the grade vertex of PK 100 (grades +3 % and -1 %) needs 400 m
// either side where the runs are 100 m: the grade line passes 4 m under its vertex. Every command
// that computes the grade line names it once, with its stations and Kv: the volumes (alone and
// through "Cubicar"), the balancing, the grade line put onto the sections, and the band table.
TEST_F(Cajeo_Obra, AcuerdoSolapadoNombradoEnCadaOrden) {
    Obra();
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Desbroce"), QStringLiteral("0"));   // balancing asks none
    const int32_t rasante = 2;
    ASSERT_EQ(Doc.Dibujos[rasante].Nombre, Rasante_Nombre(1));
    Dibujo& g = Doc.Dibujos[rasante];
    g.Puntos.PtoCod[g.Polilineas.Poli_Datos[1].Vertices[2]] = QStringLiteral("Kv= 20000");
    const QString linea = QStringLiteral("\r\n V-2  PK 0+100  Kv= 20000  (PK 0-300 a PK 0+500)  ->  Kv que cabe= 5000");
    const auto nombrado = [&] {
        int veces = 0;
        for (const auto& m : Guion().mostrados)
            if (m.texto.contains(QStringLiteral("Estos acuerdos se salen de sus tramos"))) {
                ++veces;
                EXPECT_TRUE(m.texto.contains(linea)) << m.texto.toStdString();
            }
        return veces;
    };
    const auto en_planta = [] { Dibujo_Recarga(1); };
    struct Camino {
        const char* nombre;
        std::function<void()> corre;
    };
    const Camino caminos[] = {
        {"volumes", [] { cajea(); }},
        {"\"Cubicar\"",
         [] {
             Ventana_Obra_Guion_Instala().usuarios.push_back(cubicar);
             Ejecuta_Orden(QStringLiteral("5113"));
         }},
        {"balancing",
         [] {
             Guion().propiedades.push_back({false, {{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {3, QStringLiteral("1")}}});
             Ventana_Obra_Guion_Instala().usuarios.push_back(cubicar);
             Guion().respuestas.push_back(msg::RespNo);   // "¿Quieres Compensar?"
             Cajeo_Compensa();
         }},
        {"grade line onto the sections",
         [rasante] {
             Dibujo_Recarga(rasante);
             Perfil_Proyecta(1, 0, 0);
         }},
        {"band table",
         [rasante] {
             Dibujo_Recarga(rasante);
             int32_t r = 1;
             double z0 = 90, h = 1, e = 5, paso = 0;
             Guitarra_Rasante(1, r, z0, h, e, paso);
         }},
    };
    for (const Camino& c : caminos) {
        en_planta();
        Guion().mostrados.clear();
        c.corre();
        EXPECT_EQ(nombrado(), 1) << c.nombre;
        EXPECT_TRUE(Guion().informes.empty()) << c.nombre;
    }
    // The grade line those commands used: 4 m under the vertex at PK 100.
    const auto c = Rasante_De_Eje(1);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->Cota(100), 99, 1e-9);
}

// A road of 51 arcs (R 100) turning 20 degrees each way in turn, 60 m between vertices: the
// run-outs of each arc overlap the next one's, 50 joined stretches. The boxing's notice of curves
// too close keeps to a screenful: its heading, the first 14 stretches, and a line that counts the
// other 36 and says where the last one ends.
TEST_F(Cajeo_Obra, AvisoDeCurvasProximasEnUnaPantalla) {
    std::vector<std::array<double, 2>> eje{{0, 0}};
    std::vector<QString> codigos{{}};
    const double g = std::numbers::pi / 180;
    for (int k = 0; k <= 51; ++k) {
        const double rumbo = (k % 2 ? -10 : 10) * g;
        eje.push_back({eje.back()[0] + 60 * std::cos(rumbo), eje.back()[1] + 60 * std::sin(rumbo)});
        codigos.push_back(k < 51 ? QStringLiteral("R=100") : QString());
    }
    Obra(61, 50, eje, codigos);
    cajea();
    const auto peralte = Peralte_Eje();
    ASSERT_EQ(peralte->Diagrama.Solapes.size(), 50u);
    QString aviso;
    for (const QString& a : Cajeo_Estado.Avisos_Encaje.split(QStringLiteral("\r\n\r\n")))
        if (a.startsWith(QStringLiteral("Estas curvas están demasiado próximas"))) aviso = a;
    const QStringList lineas = aviso.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 16) << aviso.toStdString();
    EXPECT_EQ(lineas[1], Peralte_Solapes_Texto({peralte->Diagrama.Solapes[0]}).split(QStringLiteral("\r\n"))[1]);
    EXPECT_EQ(lineas[15], QStringLiteral(" … y 36 tramos más, hasta PK ") + Formato_PK(peralte->Diagrama.Solapes.back().Hasta));
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_TRUE(Guion().mostrados.back().texto.contains(aviso));
}

// A saved road boxes again to what it was saved with, however it comes back: opened as it was
// saved, opened with the layer of its axis off (the opening computes no hidden axis), or read
// without opening. The example road, boxed as the balancing boxes it: the same volumes, the same
// listing document.
TEST(Cajeo_Obra_Guardada, CajeaComoSeGuardo) {
    enum class Vuelta { Abierta, Eje_Apagado, Leida };
    const std::pair<Vuelta, const char*> casos[] = {
        {Vuelta::Abierta, "abierta"}, {Vuelta::Eje_Apagado, "abierta con el eje apagado"}, {Vuelta::Leida, "leída"}};
    const auto listado = [](const Documento& d) {
        for (int32_t i = 1; i <= d.NDibujos; ++i)
            if (d.Dibujos[i].Nombre == QStringLiteral("Volúmenes Eje 1")) return d.Dibujos[i].Dibujo_Opciones;
        return QString();
    };
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    for (const auto& [vuelta, nombre] : casos) {
        Estado_Reiniciar();
        Ajustes_Reabre();
        QFile::remove(Ajustes_Fichero());
        Dialogos_Guion_Instala();
        Top_Lectura l = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
        ASSERT_TRUE(l.ok);
        const QString guardado = listado(l.documento);
        ASSERT_TRUE(guardado.contains(QStringLiteral("Longitud = 499.73m")));
        Conjunto_Capas& capas = l.documento.Dibujos[1].Capas;
        for (int32_t c = 1; c <= capas.NCapas; ++c)
            if (capas.Capa_Datos[c].Nombre == QStringLiteral("Eje") && vuelta == Vuelta::Eje_Apagado) capas.Capa_Datos[c].Activa = 0;
        if (vuelta == Vuelta::Leida) {
            Doc = l.documento;
            Dibujo_Recarga(1);
        } else {
            QByteArray texto;
            QString error;
            const QString ruta = carpeta.filePath(QStringLiteral("obra.top"));
            ASSERT_TRUE(Top_Escribe(l.documento, texto, error) && Top_Fichero_Escribe(ruta, texto, error)) << error.toStdString();
            ASSERT_EQ(Ejemplo_Abre(ruta), -1) << nombre;
            QCoreApplication::processEvents();   // the regeneration the opening leaves for its first redraw
        }
        Sesion.Eje_Actual = 1;
        QString informe;
        double desmonte = 0, terraplen = 0, diferencia = 0;
        Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, -1);
        EXPECT_TRUE(informe.contains(QStringLiteral("Terraplén  =       6001.735 m3"))) << nombre << "\n" << informe.toStdString();
        EXPECT_TRUE(informe.contains(QStringLiteral("Desmonte   =       1345.142 m3"))) << nombre;
        EXPECT_TRUE(informe.contains(QStringLiteral("T. Vegetal =       2057.514 m3"))) << nombre;
        EXPECT_EQ(listado(Doc), guardado) << nombre;
    }
}

// The example road carries the settings its figures were made with. In one run, after another
// work was boxed without superelevation, with steeper slopes and less topsoil, the example boxed
// through the window as it comes up gives its stored volumes and listing, the window showing its
// own settings. The same work saved without them (as older works were) takes the store's, which
// the earlier boxing wrote.
TEST_F(Cajeo_Obra, EjemploTrasOtraObraCajeaConLoSuyo) {
    Obra();
    Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
    ventana.usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        f.Peraltes = false;
        f.Taludes = {QStringLiteral("1/1"), QStringLiteral("1/1"), QStringLiteral("3/2"), QStringLiteral("3/2")};
        f.Desbroce = QStringLiteral("0.10");
        envia({Evento_Obra::Boton, 5});
    });
    Ejecuta_Orden(QStringLiteral("5113"));
    ASSERT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 11u);
    EXPECT_EQ(Peralte_Ajustes.Peralte_SiNo, 0);

    const Top_Lectura ejemplo = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
    ASSERT_TRUE(ejemplo.ok);
    const auto listado = [](const Documento& d) {
        for (int32_t i = 1; i <= d.NDibujos; ++i)
            if (d.Dibujos[i].Nombre == QStringLiteral("Volúmenes Eje 1")) return d.Dibujos[i].Dibujo_Opciones;
        return QString();
    };
    // The example as an older work saved it: no slopes, its superelevation not its own.
    Documento antiguo = ejemplo.documento;
    for (int32_t i = 1; i <= antiguo.NDibujos; ++i) {
        if (antiguo.Dibujos[i].Tipo != tipos::Datos1) continue;
        auto& t = antiguo.Dibujos[i].Textos.Texto_Datos;
        for (int32_t k = 100; k <= 103; ++k) t[k].Texto.clear();
        t[120] = Texto_Datos{};
    }
    struct Caso {
        const char* nombre;
        const Documento& documento;
        bool peraltes;
        std::array<const char*, 4> taludes;
        const char* desbroce;
        std::array<const char*, 3> volumenes;   // cut, fill, topsoil
    };
    const Caso casos[] = {
        {"saved without its settings", antiguo, false, {"1/1", "1/1", "3/2", "3/2"}, "0.10", {"1759.459", "4203.318", "623.843"}},
        {"the example", ejemplo.documento, true, {"1/2", "1/2", "2/1", "2/1"}, "0.30", {"1345.142", "6001.735", "2057.514"}},
    };
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    for (const Caso& c : casos) {
        QByteArray bytes;
        QString error;
        const QString ruta = carpeta.filePath(QStringLiteral("Obra Lineal.top"));
        ASSERT_TRUE(Top_Escribe(c.documento, bytes, error) && Top_Fichero_Escribe(ruta, bytes, error)) << error.toStdString();
        ASSERT_EQ(Ejemplo_Abre(ruta), -1) << c.nombre;
        QCoreApplication::processEvents();
        Sesion.Eje_Actual = 1;
        ventana.usuarios.push_back(cubicar);
        Guion().mostrados.clear();
        Ejecuta_Orden(QStringLiteral("5113"));
        ASSERT_FALSE(ventana.vistos.empty());
        const Formulario_Obra& visto = ventana.vistos.back();
        EXPECT_EQ(visto.Peraltes, c.peraltes) << c.nombre;
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(visto.Taludes[k], QString::fromUtf8(c.taludes[k])) << c.nombre << " " << k;
        EXPECT_EQ(visto.Desbroce, QString::fromUtf8(c.desbroce)) << c.nombre;
        QString mostrado;
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Cubicar Obra Lineal")) mostrado = m.texto;
        const auto linea = [](const char* rotulo, const char* v) {
            return QString::fromUtf8(rotulo) + QString(15 - int(strlen(v)), u' ') + QString::fromUtf8(v) + QStringLiteral(" m3");
        };
        EXPECT_TRUE(mostrado.contains(linea("Desmonte   =", c.volumenes[0]))) << c.nombre << "\n" << mostrado.toStdString();
        EXPECT_TRUE(mostrado.contains(linea("Terraplén  =", c.volumenes[1]))) << c.nombre << "\n" << mostrado.toStdString();
        EXPECT_TRUE(mostrado.contains(linea("T. Vegetal =", c.volumenes[2]))) << c.nombre << "\n" << mostrado.toStdString();
        EXPECT_TRUE(Guion().informes.empty()) << c.nombre;
    }
    EXPECT_EQ(listado(Doc), listado(ejemplo.documento));
}
