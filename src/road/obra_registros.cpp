#include "road/obra_registros.h"

#include "core/dibujo_datos1.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "road/cubicacion_estado.h"
#include "road/peralte_ajustes.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

namespace qlm {

void Registros_Obra_Escribe(double altura_perfiles) {
    Dibujo_DATOS1(QString());
    // The slots written below are not all of the axis settings: a work without its own takes the
    // store's first, as the load gives them.
    Ajustes_Eje_A_Obra();
    {
        // The work's records run to 211 texts (the slots stay as they are, never fewer).
        Conjunto_Textos& t = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos;
        t.NTex = 211;
        if (t.Texto_Datos.Limite_Superior() < 211) t.Texto_Datos.Redim_Preserve(211);
    }
    // Fill left, cut left, fill right, cut right.
    const auto& tal = Eje_Estado.Obra_Taludes.Talud;
    for (int32_t i = 0; i < 4; ++i) Ranura_DATOS1(100 + i).Texto = tal[size_t(i)].Texto;
    Ranura_DATOS1(103).Altura = altura_perfiles;
    const Eje_Ajustes_Datos& a = Eje_Estado.Eje_Ajustes;
    Ranuras_Geometria_Escribe(a);
    Texto_Datos& t108 = Ranura_DATOS1(108);
    t108.Y = Val_Punto(a.Etiq_Tras), t108.X2 = Val_Punto(a.Etiq_Vert), t108.X3 = Val_Punto(a.Etiq_Esp);
    t108.Y2 = a.Altura_Esp, t108.Y3 = a.Altura;
    Peralte_Ranura_Escribe(Peralte_Ajustes);
    Texto_Datos& t121 = Ranura_DATOS1(121);
    t121.X = Obra_Cubicacion.Obra_Volumenes;
    t121.Y = Obra_Cubicacion.Obra_Guitarra;
    t121.Capa = int16_t(Doc.Dibujo_Actual);
}

} // namespace qlm
