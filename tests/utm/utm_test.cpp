#include "core/utm.h"

#include <cmath>
#include <gtest/gtest.h>

#ifdef QLM_CON_GEOGRAPHICLIB
#include <GeographicLib/TransverseMercator.hpp>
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

TEST(UTM, RoundTripWithinACentimetre) {
    for (double lat = -60; lat <= 60; lat += 7.5)
        for (double dlon = -3; dlon <= 3; dlon += 0.75) {
            const double lon = -3 + dlon;
            double x, y, lo, la;
            Geo_a_UTM(lon, lat, x, y, 30);
            UTM_a_Geo(x, y, lo, la, lat < 0 ? -30 : 30);
            double x2, y2;
            Geo_a_UTM(lo, la, x2, y2, 30);
            EXPECT_LT(std::hypot(x2 - x, y2 - y), 0.01) << lon << " " << lat;
        }
}

#ifdef QLM_CON_GEOGRAPHICLIB
TEST(UTM, AgreesWithAnIndependentTransverseMercator) {
    const GeographicLib::TransverseMercator& tm = GeographicLib::TransverseMercator::UTM();
    for (int huso = 29; huso <= 31; ++huso) {
        const double lon0 = huso * 6 - 183;
        for (double lat = 0; lat <= 60; lat += 5)
            for (double dlon = -3; dlon <= 3; dlon += 0.5) {
                double x, y, gx, gy;
                Geo_a_UTM(lon0 + dlon, lat, x, y, int16_t(huso));
                tm.Forward(lon0, lat, lon0 + dlon, gx, gy);
                gx += 500000;
                // About 1 cm on the central meridian (the series is truncated), widening toward the edge.
                const double tolerancia = 0.015 + 0.1 * std::fabs(dlon);
                EXPECT_NEAR(x, gx, tolerancia) << huso << " " << lat << " " << dlon;
                EXPECT_NEAR(y, gy, tolerancia) << huso << " " << lat << " " << dlon;
            }
    }
}
#endif
