// Every code of the command tables reaches a row of the dispatcher, and every keyword those rows
// arm has its step in the mouse engine. The lists of gaps below name what is still missing. A gap
// that has got its row is only reported (so that a subsystem landing its rows is not held up by
// this list); take it off the list when you see the report.
#include "arnes.h"
#include "commands/despachador.h"
#include "commands/lateral_ordenes.h"
#include "commands/pasos.h"
#include "view/bloques_cuenta.h"
#include "qlm_rutas.h"
#include "sel_fixture.h"
#include "shell/menu_fichero.h"

#include <QSet>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

using namespace qlm;

namespace {

// Every code of the command tables, by topic (the ranges written out).
const char* const Codigos_Tabla[] = {
    // photo bar, work files, import and export, printing and PDF, drawings, exit
    "6021", "6022", "6027", "6031", "6032", "6024", "6026", "6023", "6033", "6025", "6028", "9890",
    "7120", "1850", "1992", "8005", "2615", "1101", "1102", "1201", "1202", "1203", "1204", "1205",
    "1311", "1312", "1316", "1313", "1314", "1315", "1417", "1424", "1426", "1428", "1422", "1421",
    "1419", "1411", "1412", "1414", "1413", "1416", "6011", "1423", "1425", "1427", "1499", "5109",
    "1611", "1612", "1618", "1613", "1614", "1616", "1617", "1511", "1512", "1513", "1514", "1515",
    "1516", "1517", "1521", "1522", "1531", "1701", "1702", "1703", "1704",
    // view, panels, icon bars, language and drawing aids
    "1831", "1832", "1811", "1812", "1813", "1814", "1815", "6007", "9351", "9352", "9353", "9354",
    "9355", "9356", "9357", "9368", "9369", "9371", "9372", "9123", "9124", "1816", "6005", "6006",
    "9892", "9202", "9055", "9056", "9058", "9057", "9059", "1821", "1842", "1841", "1851", "1852",
    "1853", "1854", "1855", "1856", "1874", "1875", "1873", "1872", "1871", "1894", "1893", "1876",
    "1877", "1878", "1879", "1881", "1882", "1883", "1885", "1886", "1861", "1892", "1868", "1862",
    "1863", "1864", "1865", "1866", "1869", "1867", "1891",
    // points and blocks
    "2111", "2112", "2113", "2114", "2115", "2116", "2119", "2152", "2153", "2154", "2155", "2117",
    "2118", "2121", "2131", "2132", "2135", "2136", "3024", "2124", "2125", "2133", "2129", "2172",
    "2173", "2122", "2123", "2128", "2141", "2142", "2145", "2143", "2144", "9251", "9254", "9259",
    "9255", "9263", "9253", "9252", "9256", "9257", "9262", "9261",
    // polylines, shapes and polyline transforms
    "2211", "2212", "2213", "2214", "2215", "2315", "2216", "2311", "2312", "2313", "2314", "2317",
    "2318", "2316", "2221", "2226", "2222", "2223", "2225", "2231", "2232", "2233", "2234", "2237",
    "2235", "2236", "2261", "2262", "2263", "2264", "2265", "2266", "2243", "2241", "2242", "2244",
    "2281", "9203", "9204", "9205", "9206", "9207", "2271", "2254", "2255", "2256", "2257", "3023",
    "3021", "3181", "3022", "3061", "3161", "3162", "3163", "3165", "3164", "3166", "3167",
    // texts and dimensions
    "2341", "2342", "2351", "2352", "2353", "2361", "2363", "2362", "2371", "2372", "2373", "2381",
    "2382", "2385", "2541", "2542", "2561", "2563", "2562", "2571", "2572", "2573", "2576", "2577",
    "2574", "2575", "2581", "2582", "2585", "5312", "5313", "2391", "2395", "2396", "2392", "2393",
    "2514", "2515", "2521", "2522", "2531", "2523", "2532", "2529", "2524", "2533", "2525", "2526",
    "2527", "2538", "2586", "2528",
    // layers, terrain model and contours
    "2441", "2411", "2421", "2422", "2423", "2424", "2425", "2451", "2452", "2461", "2462", "1822",
    "9258", "2611", "2612", "2613", "2614", "2616", "2617", "2618", "2621", "2622", "2623", "2624",
    "2625", "2626", "2627", "2628", "2629", "2656", "2652", "2641", "2651", "2654", "2653", "2655",
    "2657", "2658", "2659", "2711", "2721", "2722", "2741", "2742", "2743", "2751", "2752", "2753",
    "2754", "9331", "9332", "9333", "9341", "9342", "4315", "4319",
    // transforms, profiles and points
    "3171", "3172", "3173", "3174", "3175", "3176", "3012", "3013", "3014", "3083", "3011", "3031",
    "3032", "3033", "3034", "3041", "3051", "3052", "3054", "3059", "3053", "3441", "5412", "3055",
    "3056", "3072", "3073", "3074", "3075", "3076", "3077", "3071", "4202", "4251", "4201", "4231",
    "4203", "4219", "4204", "4207", "4205", "4218", "4211", "4212", "4208", "4209", "4213", "4217",
    "4215", "4216", "4412", "2156", "2157", "2158", "2288", "2289", "2161", "2162", "2163", "2164",
    "2165", "2171", "7308", "2175",
    // linear work, solids, volumes, sheets and listings
    "5101", "5104", "5103", "5126", "5105", "5116", "5124", "5125", "5106", "5117", "5112", "5111",
    "5127", "5114", "5113", "5102", "5181", "5182", "5119", "5193", "5107", "5108", "5131", "5132",
    "5121", "5122", "5135", "5136", "5137", "5138", "5406", "5431", "5301", "5305", "5303", "5304",
    "5306", "5302", "4206", "4221", "5405", "5311", "5401", "5402", "5408", "5409", "5411", "5403",
    "5407", "5404", "5413", "5414", "5511", "5512", "5513", "5514", "5515", "5516", "5517", "5518",
    "5519",
    // 3D view, CAD exchange, help, examples, side panel, delete and undo
    "6001", "6002", "8801", "8803", "8871", "8872", "8873", "8874", "8851", "8852", "8853", "8854",
    "8855", "8856", "8857", "8858", "8859", "8862", "8863", "8864", "8865", "8866", "8867", "8869",
    "8861", "8868", "7111", "7112", "7113", "7114", "7115", "7116", "7117", "7118", "7119", "7121",
    "7122", "7123", "7124", "7125", "7126", "7127", "7128", "7129", "7130", "7131", "7132", "7133",
    "7134", "7141", "7142", "7143", "7144", "7145", "7146", "7147", "7151", "7152", "7153", "7154",
    "7201", "7202", "7302", "7301", "7303", "7304", "7305", "7311", "7306", "7309", "7307", "7312",
    "8016", "8001", "8002", "8003", "8004", "8007", "8013", "8015", "8011", "8008", "8009", "8031",
    "8032", "8111", "8112", "8113", "8114", "8115", "8116", "8117", "8118", "8119", "8120", "8121",
    "8122", "1399", "1000", "1001", "1002", "1003",
};

// The codes taken by a range row of their own: the CAD application choice, the notice of the
// product still to come, the example drawings, and the polyline kinds of the side panel.
bool De_Rango(const QString& c) {
    return (c >= u"7111" && c <= u"7147" && c != u"7120") || (c >= u"7151" && c <= u"7154") ||
           (c >= u"8111" && c <= u"8122") || (c >= u"9203" && c <= u"9207");
}

// Codes whose row only runs the dispatcher's frame (counts, trail, snapshot, checks).
const std::set<QString> Solo_Marco = {"1992", "2133", "2153", "2515", "6001", "6002"};

// Codes still without a working row, each with what it lacks.
const std::map<QString, const char*> Huecos = {
};

// The keywords the rows arm that wait for clicks. Left out: the selection keywords whose row does
// the work at once (delete, translate, stake out) and "Crear puntos", which the point-creation
// branch of the engine takes.
const char* const Claves_Tabla[] = {
    "ASCII_Pol", "Acopio", "Acotar_poli", "Acotar_poli_Per", "Acotar_poli_S_P", "Acotar_poli_Sup", "Arco 3P", "Area",
    "Area 3D", "BorraPolilineaSolo", "BorraPolilinea_Y_puntos", "BorraSegmentoPolilinea", "BorraTriUno",
    "BorraTriUnoSel", "Cajeo_Define_Rasante", "Cajeo_Define_Seccion", "CambiarCodigo", "CambiarCota",
    "CambiarNombre", "Circulo 2P", "Circulo 3P", "Circulo CR", "Contorno", "Convertircurva en Pol",
    "Copia_Polilinea", "Cota_media", "CreaPolirotura", "Crear Edificio", "Crear Solido", "CrearTrian",
    "Crear_Acotar", "Crear_AcotarC", "Crear_Acotar_Ang", "Crear_Acotar_Continua", "Crear_Muro_Solido",
    "Crear_texto_d", "Curva_Datos", "DeformaciónY", "Distancia", "DivideSegmento0", "DivideSegmento1",
    "DivideSegmento2", "DivideSegmento3", "DivideSegmento4", "DivideSegmento5", "Eje Parabólico", "Eje en Alzado",
    "Eje en PlantC", "Eje en Planta", "EjeAnhc 3P", "Eje_Crea", "Eje_Edita", "Eje_Edita_V", "Eje_Elimina",
    "EliminaBloque", "Elimina_MDT_alineac", "Elimina_Un_Solido", "Elimina_ptos_ext_Pol", "Elimina_ptos_int_Pol",
    "Eliminar_int_Pol", "Encofrado", "Etiquetado", "Foto_Desplaza", "GML_Pol", "GWS_Pol", "Guitarra_Pol",
    "Inserta_Pto_Perfil", "Insertar_Edita", "Intercc_2_Segem", "Intersecc_Poli", "KML_Pol", "LAZ_Pol", "Linea 2P",
    "MaximaPte", "Mdt_Inserta_Punto", "Mdt_ins_Pol_rotura", "MoverBloque", "MoverPunto", "Mover_poli", "Obra Lineal",
    "Paralela_Poli", "Paralela_Segm", "ParcelacionDiv", "ParcelacionPar", "Pared_Poli", "Perfi_Poli",
    "Perfi_Transv_Poli", "Perfi_Transv_Poli_2MDT_Solo", "Perfil_Solido", "Perfil_aproxi", "Perfil_rapido",
    "Permuta_Estacion", "Pk de Pol", "Plataforma", "Plataforma auto", "Plataforma_Comp", "Pol_Elimina_por_Capa",
    "Pol_Elimina_vert", "Pol_Perimetro", "Pol_Recortar", "Pol_alargar", "Pol_añade_pol", "Pol_inserta_pto_en_linea",
    "Pol_inserta_pto_por_extremo", "Pol_inters_pol", "Poli_Adp_Circul", "Poli_Adp_Parabol", "Poli_Iguala_cotas",
    "Poli_Intersecc_Transv", "Poli_Propiedades", "Poli_Regresion", "Poli_Rellenar", "Poli_Sombrear",
    "Poli_Translación", "Poli_arco", "Poli_circulo", "Poligono", "Polilinea_Edita", "Polilineas_Enfoca",
    "Polilineas_Modifica", "Prolongar_1_Segem", "Proyectar Pol en MDT", "Pto_1", "Pto_Incrementar",
    "Pto_Incrementar_Nuevo", "Ptos_int_Pol", "Punto 2D", "PuntoInseccion", "Puto_Elimina", "Rayo_alargar",
    "RectG 3P", "Rectang 3P", "RectanguloV", "Rectangulo", "Selecciona_MDT_alineac", "Selecciona_int_Pol", "Textos_Pol",
    "Translación_Forzada_pto", "Tri_Eli_Ext_Pol", "Tri_Elimina_por_ver", "Tri_Permutar", "VenEnt 3P",
    "Volumen de dos MDT", "Volumen_Poli", "acota_X", "acota_X=", "acota_XY", "acota_XY=", "acota_Y", "acota_Y=",
    "acota_Z", "acota_Z=", "seleccion_SimetrC", "seleccion_SimetrX", "seleccion_SimetrXP", "seleccion_SimetrXX",
    "seleccion_SimetrYP", "seleccion_SimetrYY", "seleccion_copiar", "seleccion_girar", "seleccion_mover",
    "texto_alinear_X", "texto_alinear_Y", "texto_crea", "texto_crea_MDT", "texto_elimina", "texto_elimina_porcapa",
    "texto_escala_porcapa", "texto_girar", "texto_modifica", "texto_modificar", "texto_mover", "texto_simetria_X",
    "texto_simetria_Y",
};

// The keyword each interactive row arms on a drawing that holds points, polylines, triangles and
// a text (codes that share a keyword in one entry). Left out: the rows that need a selection,
// smoothed contours, a profile or section drawing or an axis first.
const std::pair<const char*, const char*> Claves_Por_Codigo[] = {
    {"6027 6031 6032 6024", "Pto_1"}, {"6026", "Foto_Desplaza"}, {"1316", "ASCII_Pol"}, {"1315", "GWS_Pol"},
    {"1419", "GML_Pol"}, {"1423", "KML_Pol"}, {"9057", "VenEnt 3P"}, {"9059", "Selecciona_int_Pol"},
    {"2111 2113 2114", "Crear puntos"}, {"2117", "Pto_Incrementar"}, {"2118", "Pto_Incrementar_Nuevo"},
    {"2121", "Puto_Elimina"}, {"2131", "CambiarCota"}, {"2132", "CambiarCodigo"}, {"2135", "CambiarNombre"},
    {"2136", "Permuta_Estacion"}, {"3024", "MoverPunto"}, {"2124", "Elimina_ptos_ext_Pol"},
    {"2125", "Elimina_ptos_int_Pol"}, {"9253", "Insertar_Edita"}, {"9256", "MoverBloque"},
    {"9257", "EliminaBloque"}, {"9262", "PuntoInseccion"}, {"2315", "Linea 2P"}, {"2216", "Rectangulo"},
    {"2311", "Circulo CR"}, {"2312", "Circulo 2P"}, {"2313", "Circulo 3P"}, {"2314", "Arco 3P"},
    {"2317", "RectG 3P"}, {"2318", "Rectang 3P"}, {"2316", "Poligono"}, {"2221", "BorraPolilineaSolo"},
    {"2226", "BorraPolilinea_Y_puntos"}, {"2222", "BorraSegmentoPolilinea"}, {"2223", "Pol_Elimina_vert"},
    {"2231", "Poli_Iguala_cotas"}, {"2237", "Pol_añade_pol"}, {"2235", "Pol_inserta_pto_en_linea"},
    {"2236", "Pol_inserta_pto_por_extremo"}, {"2261", "DivideSegmento0"}, {"2262", "DivideSegmento1"},
    {"2263", "DivideSegmento2"}, {"2264", "DivideSegmento3"}, {"2265", "DivideSegmento4"},
    {"2266", "DivideSegmento5"}, {"2241", "Polilineas_Modifica"}, {"2242", "Polilineas_Enfoca"},
    {"2244", "Polilinea_Edita"}, {"2281", "Poli_Propiedades"}, {"2254", "Poli_circulo"}, {"2255", "Poli_arco"},
    {"2256", "Poli_Adp_Circul"}, {"2257", "Poli_Adp_Parabol"}, {"3023", "Mover_poli"},
    {"3021", "Paralela_Poli"}, {"3181", "Paralela_Segm"}, {"3022", "Copia_Polilinea"},
    {"3061 3161", "Intersecc_Poli"}, {"3162", "Pol_inters_pol"}, {"3163", "Pol_alargar"},
    {"3165", "Rayo_alargar"}, {"3164", "Pol_Recortar"}, {"3166", "Intercc_2_Segem"},
    {"3167", "Prolongar_1_Segem"}, {"2342", "texto_modifica"}, {"2351", "texto_crea"},
    {"2352", "Crear_texto_d"}, {"2353", "texto_crea_MDT"}, {"2361", "texto_elimina"},
    {"2363", "texto_elimina_porcapa"}, {"2371", "texto_mover"}, {"2372", "texto_girar"},
    {"2373", "texto_modificar"}, {"2381 2581", "texto_escala_porcapa"}, {"2576", "texto_alinear_X"},
    {"2577", "texto_alinear_Y"}, {"2574", "texto_simetria_X"}, {"2575", "texto_simetria_Y"},
    {"5312 5313", "Crear_AcotarC"}, {"2391 2392 2393", "Crear_Acotar"}, {"2395 2396", "Crear_Acotar_Continua"},
    {"2514", "Crear_Acotar_Ang"}, {"2521", "acota_X="}, {"2522", "acota_Y="}, {"2531", "acota_Z="},
    {"2523", "acota_XY="}, {"2532", "acota_X"}, {"2529", "acota_Y"}, {"2524", "acota_Z"}, {"2533", "acota_XY"},
    {"2525", "Acotar_poli_Sup"}, {"2526", "Acotar_poli_Per"}, {"2527", "Acotar_poli_S_P"},
    {"2586", "Acotar_poli"}, {"2528", "Textos_Pol"}, {"2422", "Pol_Elimina_por_Capa"}, {"2612", "CrearTrian"},
    {"2622", "BorraTriUno"}, {"2623", "BorraTriUnoSel"}, {"2624", "Tri_Elimina_por_ver"},
    {"2625 2626", "Tri_Eli_Ext_Pol"}, {"2627", "Elimina_MDT_alineac"}, {"2628", "Selecciona_MDT_alineac"},
    {"2629", "Pol_Perimetro"}, {"2656", "Proyectar Pol en MDT"}, {"2652", "Tri_Permutar"},
    {"2654", "Mdt_ins_Pol_rotura"}, {"2653", "Mdt_Inserta_Punto"}, {"2655", "CreaPolirotura"},
    {"2722", "Cota_media"}, {"2751", "Etiquetado"}, {"2754", "MaximaPte"}, {"3011", "Distancia"},
    {"3032", "Poli_Translación"}, {"3033", "Translación_Forzada_pto"}, {"3441", "Contorno"},
    {"5412", "Encofrado"}, {"3055", "Ptos_int_Pol"}, {"3072", "Poli_Sombrear"}, {"3071", "Poli_Rellenar"},
    {"4202", "Perfil_rapido"}, {"4251", "EjeAnhc 3P"}, {"4201", "Perfil_aproxi"}, {"4231", "Perfil_Solido"},
    {"4203", "Perfi_Poli"}, {"4219", "Poli_Regresion"}, {"4204", "Guitarra_Pol"},
    {"4205", "Perfi_Transv_Poli"}, {"4218", "Poli_Intersecc_Transv"}, {"4208", "Pk de Pol"},
    {"4209", "Inserta_Pto_Perfil"}, {"5101", "Eje en Planta"}, {"5104", "Eje en PlantC"},
    {"5103", "Eje en Alzado"}, {"5126", "Eje Parabólico"}, {"5105", "Eje_Crea"}, {"5125", "Eje_Elimina"},
    {"5106", "Obra Lineal"}, {"5107", "Crear Solido"}, {"5131", "Crear_Muro_Solido"},
    {"5121", "Crear Edificio"}, {"5137", "Elimina_Un_Solido"}, {"5406", "Pared_Poli"}, {"5301", "Area"},
    {"5305", "Area 3D"}, {"5303", "Acopio"}, {"5302", "Volumen_Poli"}, {"4206", "Volumen de dos MDT"},
    {"4221", "Perfi_Transv_Poli_2MDT_Solo"}, {"5401", "Eliminar_int_Pol"}, {"5411", "Plataforma auto"},
    {"5403", "Plataforma"}, {"5407", "Plataforma_Comp"}, {"5413", "ParcelacionDiv"},
    {"5414", "ParcelacionPar"}, {"7309", "DeformaciónY"}, {"7307", "Punto 2D"}, {"1421", "LAZ_Pol"},
};

// Keywords still without their step, each with what it lacks.
const std::map<QString, const char*> Claves_Huecos = {
};

} // namespace

TEST(Tabla_Codigos, CadaCodigoTieneSuFila) {
    const Tabla_Filas& t = Filas_Ordenes();
    std::set<QString> vistos;
    for (const char* cc : Codigos_Tabla) {
        const QString c = QString::fromLatin1(cc);
        EXPECT_TRUE(vistos.insert(c).second) << "listed twice: " << cc;
        QString desde, hasta;
        const Tabla_Filas::Clase k = t.Clase_De(c, &desde, &hasta);
        bool bien = false;
        if (k == Tabla_Filas::Clase::Codigo) bien = true;
        else if (k == Tabla_Filas::Clase::Vacia) bien = Solo_Marco.count(c) > 0;
        else if (k == Tabla_Filas::Clase::Rango) bien = De_Rango(c);
        if (auto h = Huecos.find(c); h != Huecos.end()) {
            if (bien) std::printf("%s has its row now: take it off the list of gaps (%s)\n", cc, h->second);
            continue;
        }
        if (k == Tabla_Filas::Clase::Rango && !bien)
            ADD_FAILURE() << cc << " falls into the range row " << qPrintable(desde) << "-" << qPrintable(hasta);
        else if (k == Tabla_Filas::Clase::Vacia && !bien) ADD_FAILURE() << cc << " has a row that does nothing";
        else EXPECT_TRUE(bien) << cc << " has no row";
    }
    for (const auto& [c, por] : Huecos) EXPECT_TRUE(vistos.count(c)) << qPrintable(c) << " is not a table code";
    EXPECT_TRUE(t.Repetidos().isEmpty()) << qPrintable(t.Repetidos().join(u' '));
}

TEST(Tabla_Codigos, CadaClaveTieneSuPaso) {
    const Pasos_Tablas& p = Pasos();
    for (const char* kc : Claves_Tabla) {
        const QString k = QString::fromUtf8(kc);
        const bool hay = p.Primer_Clic.Busca(k) || p.Par.Busca(k) || p.Cadena.Busca(k);
        if (auto h = Claves_Huecos.find(k); h == Claves_Huecos.end())
            EXPECT_TRUE(hay) << "no step for the keyword " << kc;
        else if (hay)
            std::printf("%s has its step now: take it off the list of gaps (%s)\n", kc, h->second);
    }
}

namespace {

// A plan drawing with points in a grid, a closed and an open polyline, four triangles and a text.
void Dibujo_Con_Todo() {
    using namespace prueba;
    Obra_Un_Dibujo();
    Dibujo_Base();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) Punto_crea(QString::number(W.NPuntos + 1), 100 + i * 50, 100 + j * 50, 10 + i + j, QStringLiteral("A"), 1);
    Polilinea({1, 4, 16, 13, 1});
    Polilinea({2, 7, 12});
    Triangulos({{1, 2, 5}, {2, 6, 5}, {2, 3, 6}, {3, 7, 6}});
    Crea_Texto(QStringLiteral("texto"), 150, 150, 0, 2, QString(), 0, 0);
}

// Dispatches one code on a fresh drawing; returns the keyword left pending.
QString Clave_Tras(const QString& codigo) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Con_Todo();
    Ejecuta_Orden(codigo);
    return Inter.Orden_Actual;
}

} // namespace

TEST(Tabla_Codigos, CadaFilaArmaSuClave) {
    const Pasos_Tablas& p = Pasos();
    for (const auto& [codigos, clave] : Claves_Por_Codigo)
        for (const QString& c : QString::fromLatin1(codigos).split(u' ')) {
            const QString k = Clave_Tras(c);
            EXPECT_EQ(k, QString::fromUtf8(clave)) << qPrintable(c);
            // Point creation is the engine's own branch, not a keyword step.
            if (k != u"Crear puntos")
                EXPECT_TRUE(p.Primer_Clic.Busca(k) || p.Par.Busca(k) || p.Cadena.Busca(k))
                    << qPrintable(c) << " arms " << qPrintable(k);
        }
}

// Every command of the menu file reaches a row that works: a row of its own, the CAD or example
// ranges, or the side panel's range with a display switch the panel knows.
TEST(Tabla_Codigos, ElMenuLlegaAFilasQueTrabajan) {
    Menu_Datos m;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m));
    const Tabla_Filas& t = Filas_Ordenes();
    int vistos = 0;
    auto mira = [&](const QString& c) {
        ++vistos;
        QString desde, hasta;
        const Tabla_Filas::Clase k = t.Clase_De(c, &desde, &hasta);
        if (k == Tabla_Filas::Clase::Codigo || (k == Tabla_Filas::Clase::Rango && De_Rango(c))) return;
        if (k == Tabla_Filas::Clase::Rango && desde == u"9100") {
            Estado_Reiniciar();
            Bloques_Cuenta.Bloques_Numero = 1; // the blocks switch only turns with blocks to show
            Lat_Pon_Valores();
            const auto antes = Lateral.Valores;
            Ejecuta_Lat(c);
            Lat_Pon_Valores();
            bool pulsado = false;
            EXPECT_TRUE(Lateral.Valores != antes || Lateral.Modo != 0 || Lateral_Pulsado_Fuera(c, pulsado))
                << qPrintable(c) << " is a side-panel code the panel does not know";
            return;
        }
        ADD_FAILURE() << qPrintable(c)
                      << (k == Tabla_Filas::Clase::Vacia ? " has a row that does nothing"
                          : k == Tabla_Filas::Clase::Rango ? " falls into a range row" : " has no row");
    };
    QSet<QString> ejecutables, cabeceras;
    for (const Menu_Titulo& tt : m.Menu)
        for (const Menu_Opcion& o : tt.Opcion) {
            if (o.Tipo == Menu_Tipo_Orden) mira(o.Codigo), ejecutables.insert(o.Codigo);
            if (o.Tipo == Menu_Tipo_Submenu) cabeceras.insert(o.Codigo);
            for (const Menu_Subopcion& s : o.Sub) mira(s.Codigo), ejecutables.insert(s.Codigo);
        }
    EXPECT_GT(vistos, 400);
    // A group's heading runs nothing: the commands of the raster photo, the solids and the 3D view
    // are items the user can press.
    for (const char* c : {"6021", "6022", "6023", "6024", "6025", "6026", "6028", "6033", "1314", "1315", "1499",
                          "5107", "5131", "5121", "5135", "5137", "8803", "8861"})
        EXPECT_TRUE(ejecutables.contains(QString::fromLatin1(c)) && !cabeceras.contains(QString::fromLatin1(c))) << c;
}

// The keywords that draw a preview as the mouse moves, in either table: while a point-entry
// command holds its first point, or at every move of the command path.
TEST(Tabla_Codigos, CadaPreviaTieneSuPintor) {
    const Pasos_Tablas& p = Pasos();
    for (const char* k : {"seleccion_mover", "seleccion_mover_Pto", "seleccion_copiar", "seleccion_girar1", "Crear_texto_d",
                          "Crear_Acotar", "Crear_AcotarC", "Crear_Acotar_Continua", "Perfil_rapido", "Perfil_aproxi",
                          "Perfil_Solido", "Muevela_Poli", "Foto_Desplaza", "Pto_1", "Pto_2_3", "Poli_Regresion",
                          "EliminaBloque", "MoverBloque", "Insertar_Edita", "Crear_Acotar_AngP", "BorraTriUno",
                          "BorraTriUnoSel", "Perfi_Poli", "texto_muevelo", "texto_giralo", "texto_modificalo",
                          "Crear_Acotar_3", "Crear_Acotar_3_Continua", "Acotar H"}) {
        const QString c = QString::fromUtf8(k);
        EXPECT_TRUE(p.Previa_A.Busca(c) || p.Previa_B.Busca(c)) << k;
    }
}
