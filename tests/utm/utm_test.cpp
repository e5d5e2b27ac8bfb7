#include "core/utm.h"

#include <cmath>
#include <gtest/gtest.h>

#ifdef QLM_CON_GEOGRAPHICLIB
#include <GeographicLib/TransverseMercatorExact.hpp>
#endif

using namespace qlm;

TEST(UTM, WorkedFigures) {
    double x, y, lon, lat;
    Geo_a_UTM(-3, 0, x, y, 0);
    EXPECT_NEAR(x, 500000, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    UTM_a_Geo(500000, 0, lon, lat, 30);
    EXPECT_NEAR(lon, -3, 1e-9);
    EXPECT_NEAR(lat, 0, 1e-9);
    struct Z { double lon; int16_t huso; };
    for (const Z& z : {Z{-3, 30}, Z{-6, 30}, Z{0, 31}, Z{-180, 1}, Z{179.9, 60}, Z{180, 60}})
        EXPECT_EQ(Huso_de_Longitud(z.lon), z.huso) << z.lon;
    // South: 10000000 minus the northing of the same latitude north; zone -30 undoes it.
    double xn, yn;
    Geo_a_UTM(-3.7, 40.4, xn, yn, 0);
    Geo_a_UTM(-3.7, -40.4, x, y, 0);
    EXPECT_NEAR(x, xn, 1e-6);
    EXPECT_NEAR(y, 10000000 - yn, 1e-6);
    UTM_a_Geo(x, y, lon, lat, -30);
    EXPECT_NEAR(lon, -3.7, 1e-7);
    EXPECT_NEAR(lat, -40.4, 1e-7);
    // A zone given with a sign: the hemisphere still comes from the latitude.
    Geo_a_UTM(-3.7, 40.4, x, y, -30);
    EXPECT_NEAR(y, yn, 1e-6);
    // Longitude 90 degrees from the central meridian: the logarithm fails, outputs still written.
    x = y = std::nan("");
    Geo_a_UTM(87, 0, x, y, 30);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_TRUE(std::isfinite(y));
}

// On the central meridian the northing is the scaled meridian arc: here summed by Simpson's rule
// from the ellipsoid's radius of curvature, and at the pole the published quarter meridian of
// WGS84, 10 001 965.7293 m.
TEST(UTM, NorthingOnTheCentralMeridianIsTheMeridianArc) {
    const double a = 6378137, f = 1 / 298.257223563, e2 = f * (2 - f), k0 = 0.9996;
    const auto arco = [&](double lat) {
        const int n = 20000;
        const double h = lat * M_PI / 180 / n;
        const auto m = [&](double p) { return a * (1 - e2) / std::pow(1 - e2 * std::sin(p) * std::sin(p), 1.5); };
        double s = m(0) + m(n * h);
        for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * m(i * h);
        return s * h / 3;
    };
    for (double lat : {10.0, 40.4, 75.0}) {
        double x, y;
        Geo_a_UTM(-3, lat, x, y, 30);
        EXPECT_NEAR(x, 500000, 1e-6);
        EXPECT_NEAR(y, k0 * arco(lat), 1e-4) << lat;
    }
    double x, y;
    Geo_a_UTM(-3, 90, x, y, 30);
    EXPECT_NEAR(y, k0 * 10001965.7293, 1e-4);
}

TEST(UTM, RoundTripWithinAMicrometre) {
    for (double lat = -80; lat <= 84; lat += 7.5)
        for (double dlon = -6.5; dlon <= 6.5; dlon += 0.65) {
            const double lon = -3 + dlon;
            double x, y, lo, la;
            Geo_a_UTM(lon, lat, x, y, 30);
            UTM_a_Geo(x, y, lo, la, lat < 0 ? -30 : 30);
            double x2, y2;
            Geo_a_UTM(lo, la, x2, y2, 30);
            EXPECT_LT(std::hypot(x2 - x, y2 - y), 1e-6) << lon << " " << lat;
        }
}

#ifdef QLM_CON_GEOGRAPHICLIB
// Against the exact transverse Mercator (elliptic integrals, no series) both ways: within a
// millimetre inside the zone, at its edges and 3.5 degrees beyond them.
TEST(UTM, AgreesWithTheExactTransverseMercator) {
    const GeographicLib::TransverseMercatorExact& tm = GeographicLib::TransverseMercatorExact::UTM();
    for (int huso = 29; huso <= 31; ++huso) {
        const double lon0 = huso * 6 - 183;
        for (double lat = -80; lat <= 84; lat += 4)
            for (double dlon : {-6.5, -3.0, -1.7, 0.0, 0.4, 2.9, 3.0, 3.1, 5.0, 6.5}) {
                double x, y, gx, gy, lon, la;
                Geo_a_UTM(lon0 + dlon, lat, x, y, int16_t(huso));
                tm.Forward(lon0, lat, lon0 + dlon, gx, gy);
                gx += 500000;
                if (lat < 0) gy += 10000000;
                EXPECT_NEAR(x, gx, 1e-3) << huso << " " << lat << " " << dlon;
                EXPECT_NEAR(y, gy, 1e-3) << huso << " " << lat << " " << dlon;
                UTM_a_Geo(gx, gy, lon, la, int16_t(lat < 0 ? -huso : huso));
                double gl, gla;
                tm.Reverse(lon0, gx - 500000, lat < 0 ? gy - 10000000 : gy, gla, gl);
                EXPECT_NEAR(lon, gl, 1e-8) << huso << " " << lat << " " << dlon;
                EXPECT_NEAR(la, gla, 1e-8) << huso << " " << lat << " " << dlon;
            }
    }
}
#endif
