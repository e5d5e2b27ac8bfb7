#include "terrain/calcula_mdt.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/mdt_estado.h"
#include "work/mdt_opciones.h"
#include "terrain/bordes_planos.h"
#include "terrain/puntos_fuera.h"
#include "terrain/puntos_preparacion.h"
#include "terrain/rotura.h"
#include "terrain/sanea_rotura.h"
#include "terrain/triang_pol.h"
#include "terrain/triangulacion_rapida.h"
#include "view/mdt_ordena.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo_ligero.h"

#include <QTime>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// Inserts the breakline segments one by one; false when the user aborted (no model left).
bool inserta_roturas(int32_t n, const Arreglo<int32_t>& ini, const Arreglo<int32_t>& fin) {
    Trabajo& w = W;
    if (w.Ver_Flags.Polilineas_Ver == 0) return true;
    MDT_Estado.Proceso_Calculo = calculo::Abortado_O_Roturas;
    MDT_Limpia_Lista();
    Pol_Sanea();
    w.Ver_Flags.Terreno.MDT_Ver = 1;
    w.Ver_Flags.Terreno.Curvas_Ver = 0;
    w.Ver_Flags.Terreno.Curvas_Metodo = 0;
    w.Ver_Flags.Puntos_Ver() = 1;
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Insertando lineas de rotura..."));
    int16_t partes = 100;
    const int32_t paso = Progreso_Paso(n, partes, 0);
    for (int32_t i = 1; i <= n; ++i) {
        if (i % paso == 0) {
            Ventana().Progreso_Valor(i / paso);
            Ventana().Etiqueta_XYZ_Pon(1, Texto_Millares(i) + QStringLiteral(" de") + Texto_Millares(n));
            Cede_Ya();
            if (MDT_Abortar_Pedido()) {
                Ventana().Etiqueta_XYZ_Pon(0, QString());
                Ventana().Progreso_Ver(false);
                Borra_MDT();
                return false;
            }
        }
        Calcula_Triang_con_Rotura1(ini[i], fin[i], i);
    }
    Ventana().Etiqueta_XYZ_Pon(0, QString());
    Ventana().Progreso_Ver(false);
    Cede_Ya();
    return true;
}

} // namespace

void MDT_Cierra() {
    MDT_Estado.Proceso_Calculo = calculo::Ninguno;
    Termina();
}

void MDT_Limpia_Dibujo() {
    if (Picture* p = Ventana().Dibujo_Picture()) p->Cls();
    Cede_Ya();
}

QString Hora_Texto(double dia) {
    return QTime::fromMSecsSinceStartOfDay(int(dia * 86400000.0) % 86400000).toString(QStringLiteral("HH:mm:ss"));
}

void MDT_Termina_Y_Pinta(bool pinta, bool encima) {
    MDT_Cierra();
    Ventana().Etiqueta_XYZ_Pon(1, QString());
    if (pinta) MDT_Limpia_Dibujo();
    MDT_Ordena_X(W.PtoZ, -1);
    // The model the user asked for is shown in its coloured bands with the survey over it: the
    // points and the texts stay as the user had them, and every later redraw draws them over the
    // fills.
    auto& f = W.Ver_Flags;
    const int32_t puntos = f.Puntos_Ver(), textos = f.Textos_Ver();
    Renderizado_comprueba(0, -1);
    if (encima) {
        f.Puntos_Ver() = puntos;
        f.Textos_Ver() = textos;
    }
    if (pinta) Dibuja_1(0);
    for (int k : {1, 2, 0}) Ventana().Etiqueta_XYZ_Pon(k, QString());
    Ventana().Progreso_Ver(false);
    Termina();
    Limpia_MDT();
    // The entities panel counts the model as it stays before the result box shows over it.
    Ventana().Lateral_Actualiza(QString());
}

QString MDT_Sin_Modelo_Texto(Sin_Modelo motivo, int32_t puntos, double lado_maximo) {
    const QString n = Texto_Millares(puntos).trimmed();
    QString t = QStringLiteral("No se ha creado el MDT: ");
    switch (motivo) {
    case Sin_Modelo::Pocos_Puntos:
        return t + QStringLiteral("quedan ") + n + QStringLiteral(" puntos distintos para triangular y hacen falta al menos 5.");
    case Sin_Modelo::Lado_Maximo:
        return t + QStringLiteral("ningún triángulo de los ") + n + QStringLiteral(" puntos tiene todos sus lados de ") +
               Formato_Num(lado_maximo, 2) + QStringLiteral(" metros o menos.\r\n\r\nAumenta la distancia de Triangulación");
    case Sin_Modelo::Sin_Triangulos:
        return t + QStringLiteral("los ") + n + QStringLiteral(" puntos no forman ningún triángulo (están en línea o repetidos).");
    case Sin_Modelo::Perimetro_Islas:
        return t + QStringLiteral("el perímetro y las islas dejan fuera todos los triángulos.");
    }
    return t;
}

Sin_Modelo MDT_Motivo_Sin_Triangulos() {
    return MDT_Estado.Triangulos_Largos > 0 ? Sin_Modelo::Lado_Maximo : Sin_Modelo::Sin_Triangulos;
}

void MDT_Limpia_Lista() {
    const Trabajo& w = W;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const int32_t *t1 = w.Tri1.Datos().data(), *t2 = w.Tri2.Datos().data(), *t3 = w.Tri3.Datos().data();
    std::vector<int32_t> vacios;
    for (int32_t i = 0; i <= n; ++i)
        if (t1[i] == 0 || t2[i] == 0 || t3[i] == 0) vacios.push_back(i);
    MDT_Quita_Triangulos(vacios);
}

void MDT_Quita_Triangulos(std::span<const int32_t> quita) {
    Trabajo& w = W;
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    if (n < 0) return;
    // The arrays move only from the first triangle taken out on, in place: a model of millions of
    // triangles that loses a few is not written again.
    for (Arreglo<int32_t>* t : {&w.Tri1, &w.Tri2, &w.Tri3}) t->Quita(quita);
    const int32_t j = n - int32_t(quita.size());
    w.NTri = j;
    const int32_t ub = std::max(j, 0);
    w.Tri1.Redim_Preserve(ub);
    w.Tri2.Redim_Preserve(ub);
    w.Tri3.Redim_Preserve(ub);
    if (j < 0) w.Tri1[0] = w.Tri2[0] = w.Tri3[0] = 0;
}

void MDT_Islas_Y_Perimetro(const std::vector<int32_t>* lugar) {
    Trabajo& w = W;
    bool perimetro = false;
    const auto en_lugar = [&](int32_t v) { return lugar && v >= 1 && size_t(v) < lugar->size() ? (*lugar)[size_t(v)] : v; };
    for (int32_t p = 1; p <= w.NPol; ++p) {
        const qlm::Poli_Datos& pd = w.Poli_Datos[p];
        if (pd.Capa < 0 || pd.Capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[pd.Capa].Activa != -1) continue;
        if (pd.Vertices.Limite_Superior() < 1 || pd.NVertices < 1 || pd.NVertices > pd.Vertices.Limite_Superior()) continue;
        const int32_t primero = pd.Vertices[1], ultimo = pd.Vertices[pd.NVertices];
        const bool cerrada = primero == ultimo || (en_lugar(primero) != 0 && en_lugar(primero) == en_lugar(ultimo));
        if (!cerrada) continue;
        const int32_t tipo = pd.Vertices[0];
        // Deleting inside islands and outside the perimeter gives one model in either order, so
        // the first closed perimeter applies wherever it stands among the islands.
        if (tipo == -200 && !perimetro) {
            MDT_Estado.Tri_Borra_Interior = 0;
            Triang_Elim_Ext_pol(p, 0, -1);
            perimetro = true;
        } else if (tipo == -100) {
            MDT_Estado.Tri_Borra_Interior = -1;
            Triang_Elim_Ext_pol(p, 0, -1);
        }
    }
}

void Calcula_MDT(int16_t dialogo, int16_t avisos) {
    Trabajo& w = W;
    int paso = 0;
    Arreglo<int16_t> usados;
    Arreglo<int32_t> ini, fin;
    ini.Redim(500);
    fin.Redim(500);
    if (w.NPuntos < 3) {
        MsgBox(QStringLiteral("No hay puntos para triangular"), msg::Ok | msg::Critico, QStringLiteral("Triangulacion:"));
        return;
    }
    try {
        MDT_Opciones_Datos o;
        Calcula_cotas_activas(o.Cota_Min, o.Cota_Max, o.Cota_Min2, o.N_Activos, o.Excluir_Cota_Cero);
        paso = 1;
        MDT_Estado.Roturas_Cruzadas.clear();
        MDT_Estado.Roturas_Largas.clear();
        MDT_Estado.Vertices_Llevados.clear();
        MDT_Estado.Vertices_Sin_Cota.clear();
        MDT_Estado.Proceso_Calculo = calculo::Triangulando;
        MDT_Abortar_Pon(QStringLiteral("No"));
        Limpia_Polis();
        paso = 100;
        o.Dialogo = dialogo;
        o.Avisos = avisos;
        o.Metodo = QStringLiteral("Rápido");
        MDT_Opciones(o);
        paso = 200;
        if (o.Cancelado != 0) return MDT_Cierra();
        Inicia(QString(), 0);
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando Triangulación..."));
        Ventana().Etiqueta_XYZ_Pon(1, QString());
        Ventana().Etiqueta_XYZ_Pon(2, QString());
        paso = 33;
        const bool habia = Hay_Triangulos(w);
        Borra_MDT();
        Borra_Curvado();
        if (habia) Dibuja_1(0);
        paso = 200;
        if (o.Distancia_Filtro <= 0) o.Distancia_Filtro = 0.001;
        int32_t conservados = 0;
        // The points the filter leaves out stay in the drawing; the report names them.
        MDT_Estado.Puntos_Fuera.clear();
        Puntos_sin_Repetir_Activados(usados, o.Distancia_Filtro, conservados, &MDT_Estado.Puntos_Fuera);
        const QString titulo = QStringLiteral("MDT - Método Rápido");
        // A run that makes no model says so and why, where a made one would be reported.
        const auto sin_modelo = [&](Sin_Modelo motivo, int32_t puntos) {
            if (dialogo == -1) MsgBox(MDT_Sin_Modelo_Texto(motivo, puntos, o.Distancia_Max), msg::Ok | msg::Exclamacion, titulo);
        };
        if (conservados < 5) {
            MDT_Cierra();
            sin_modelo(Sin_Modelo::Pocos_Puntos, conservados);
            return;
        }
        // With polylines, the point that stands in the model for each point: itself when kept, the
        // point the filter kept at its place when left out. Breaklines and closed polylines run
        // through it.
        std::vector<int32_t> lugar;
        if (w.NPol > 0 && w.Ver_Flags.Polilineas_Ver == 1) {
            lugar.assign(size_t(std::max(w.NPuntos, 0)) + 1, 0);
            const auto u = std::as_const(usados).Datos();
            for (size_t p = 1; p < lugar.size() && p < u.size(); ++p)
                if (u[p] == -1) lugar[p] = int32_t(p);
            for (const auto& [p, q] : MDT_Estado.Puntos_Fuera)
                if (p >= 1 && size_t(p) < lugar.size()) lugar[size_t(p)] = q;
        }
        // With the points at Z = 0 left out, a place of such points alone has none in the model:
        // they are left out for their height, not for one another, and the report does not name
        // them, as the classic method does not.
        if (o.Excluir_Cota_Cero >= 1)
            std::erase_if(MDT_Estado.Puntos_Fuera, [&](const std::pair<int32_t, int32_t>& f) { return w.PtoZ[f.second] == 0; });
        int32_t nroturas = 0, cruces = 0, repetidas = 0, cortas = 0;
        if (w.NPol > 0 && w.Ver_Flags.Polilineas_Ver == 1) {
            Sanea_rotura(nroturas, ini, fin, cruces, repetidas, cortas, avisos, usados, o.Excluir_Cota_Cero,
                         &MDT_Estado.Roturas_Cruzadas, &lugar, &MDT_Estado.Vertices_Llevados, &MDT_Estado.Vertices_Sin_Cota);
            // A side longer than the longest side allowed would give triangles the model refuses.
            Quita_Roturas_Largas(nroturas, ini, fin, o.Distancia_Max, MDT_Estado.Roturas_Largas);
        }
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Calculando Triángulos "));
        Ventana().Etiqueta_XYZ_Pon(1, QString());
        Ventana().Etiqueta_XYZ_Pon(2, QString());
        MDT_Estado.Triangulos_Largos = 0;
        const int32_t entregados = Triangulate_1(usados, o.Excluir_Cota_Cero, o.Distancia_Max, 0);
        paso = 10;
        const bool abortado = MDT_Estado.Proceso_Calculo == calculo::Abortado_O_Roturas;
        // The core's list keeps empty places where triangles were left out: only those with
        // three corners count.
        if (abortado) Sin_Triangulos(w);
        else MDT_Limpia_Lista();
        if (!Hay_Triangulos(w)) {
            MDT_Cierra();
            MDT_Limpia_Dibujo();
            Dibuja_1(0);
            // The points at Z = 0 left out may leave too few to triangulate, as in the classic method.
            if (entregados < 3) MsgBox(QStringLiteral("No hay puntos para triangular"), msg::Ok | msg::Exclamacion, QStringLiteral("MDT:"));
            else if (!abortado) sin_modelo(MDT_Motivo_Sin_Triangulos(), entregados);
            return;
        }
        Borra_Curvado();
        paso = 11;
        if (Hay_Triangulos(w) && w.NPol > 0) {
            paso = 12;
            if (!inserta_roturas(nroturas, ini, fin)) Sin_Triangulos(w);
            paso = 14;
        }
        // The border pass takes every triangle off points that all lie on one line: no model, and
        // the report says why, as when the triangulation gives none.
        const bool planos = Hay_Triangulos(w) && Quita_Bordes_Planos() > 0;
        if (!Hay_Triangulos(w)) {
            MDT_Cierra();
            MDT_Limpia_Dibujo();
            if (planos) {
                Dibuja_1(0);
                sin_modelo(MDT_Motivo_Sin_Triangulos(), entregados);
            }
            return;
        }
        paso = 16;
        if (w.Ver_Flags.Polilineas_Ver == 1) {
            Pol_Sanea();
            MDT_Islas_Y_Perimetro(lugar.empty() ? nullptr : &lugar);
        }
        paso = 17;
        paso = 18;
        MDT_Termina_Y_Pinta(true, dialogo == -1);
        paso = 19;
        if (dialogo != -1) {
            paso = 20;
            return;
        }
        if (!Hay_Triangulos(w)) return sin_modelo(Sin_Modelo::Perimetro_Islas, conservados);
        int32_t s = 0;
        const double ahora = Hora_Del_Dia();
        const QString t = Tiempo_Texto(ahora, MDT_Estado.MDT_Hora_Inicio, s);
        Ventana().Etiqueta_XYZ_Pon(2, QStringLiteral("MDT=") + t);
        QString texto = QStringLiteral("Tiempo = ") + t + QStringLiteral("\r\n\r\nTriangulados ");
        const std::vector<std::pair<int32_t, int32_t>>& fuera = MDT_Estado.Puntos_Fuera;
        if (o.Distancia_Filtro > 0.001 || !fuera.empty()) texto += u' ' + QString::number(conservados) + QStringLiteral(" de ");
        texto += Texto_Millares(w.NPuntos) + QStringLiteral(" puntos a ") + Formato_Num(o.Distancia_Max, 2) +
                 QStringLiteral(" metros \r\n\r\n") + Hora_Texto(MDT_Estado.MDT_Hora_Inicio) + QStringLiteral(" --> ") + Hora_Texto(ahora);
        if (o.Distancia_Filtro > 0.001)
            texto += QStringLiteral("\r\n\r\nNota: Filtrados a ") + Formato_Num(o.Distancia_Filtro, 1) + QStringLiteral(" metros ");
        if (!fuera.empty()) texto += QStringLiteral("\r\n\r\n") + Nota_Puntos_Fuera(fuera, o.Distancia_Filtro);
        texto += Nota_Vertices_Llevados(MDT_Estado.Vertices_Llevados);
        const QString notas = Nota_Vertices_Sin_Cota(MDT_Estado.Vertices_Sin_Cota) + Notas_Roturas_Omitidas();
        texto += notas;
        MsgBox(texto, msg::Ok | (notas.isEmpty() ? msg::Informacion : msg::Exclamacion), titulo);
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Calcula MDT ") + QString::number(paso), e.numero, e.descripcion), e.fuente);
        Termina();
        MDT_Estado.Proceso_Calculo = calculo::Ninguno;
    }
}

} // namespace qlm
