// The sides of a large selection of triangles, marked in parts on threads, against the same sides
// drawn one by one in the selection's order.
#include "commands/seleccion_ops.h"
#include "platform/picture.h"
#include "sel_fixture.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

// Checks that Sel_Tri_senala paints the same pixels as a plain loop over the selection. The test
// meshes a 160 by 160 grid of points and selects 30000 triangles in shuffled order. Sel_Tri_senala
// then draws on the shared picture, and the expected sides go on a second one. In the second case
// an entry past the model sits in the list, and the marking must stop there.
TEST(Sel_Marcas, LosLadosDeMuchosTriangulosSonLosDeUnoPorUno) {
    struct Caso {
        const char* que;
        int32_t corte;                     // the selection's entry past the model (0: none)
    };
    const Caso casos[] = {{"every triangle", 0}, {"one past the model halfway", 20001}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Estado_Reiniciar();
        Dibujo_Base();
        const int32_t lado = 160;
        Ptos_Redim(lado * lado);
        for (int32_t i = 1; i <= lado * lado; ++i) {
            W.PtoX[i] = 3 + ((i - 1) % lado) * 6.13;
            W.PtoY[i] = 3 + ((i - 1) / lado) * 6.07;
            W.PtoCapa[i] = 1;
        }
        Triangulos_Malla(lado, lado - 1, lado - 1);
        std::vector<int32_t> sel(size_t(W.NTri) + 1);
        std::iota(sel.begin(), sel.end(), 0);
        std::shuffle(sel.begin(), sel.end(), std::mt19937(5));
        sel.resize(30000);
        // Entry 20001 is index 20000 of the vector, so the 20000 triangles before it are drawn and
        // the 9999 after it are not.
        if (c.corte) sel[size_t(c.corte - 1)] = W.NTri + 3;
        auto& s = Seleccion;
        s.SelTri.Redim(int32_t(sel.size()));
        s.NSelTri = int32_t(sel.size());
        for (size_t k = 0; k < sel.size(); ++k) s.SelTri[int32_t(k + 1)] = sel[k];

        Picture& pic = Pic_Dibujo();
        pic.Redimensiona(1000, 1000);
        pic.Cls();
        Sel_Tri_senala();

        Picture uno(1000, 1000);
        // The whole images are compared, so the background must match too, and it has to be set
        // before Cls.
        uno.BackColor = pic.BackColor;
        uno.Cls();
        for (int32_t t : sel) {
            // Triangle indices run from 0 to W.NTri, so NTri itself is still drawn.
            if (t > W.NTri) break;
            const auto x = [](int32_t p) { return double(Pantalla_X(W.PtoX[p])); };
            const auto y = [](int32_t p) { return double(Pantalla_Y(W.PtoY[p])); };
            const int32_t a = W.Tri1[t], b = W.Tri2[t], d = W.Tri3[t];
            uno.Line(x(d), y(d), x(a), y(a), 0xFF0000);
            uno.Line(x(a), y(a), x(b), y(b), 0xFF0000);
            uno.Line(x(b), y(b), x(d), y(d), 0xFF0000);
        }
        EXPECT_TRUE(std::as_const(pic).Imagen() == std::as_const(uno).Imagen());
    }
}
