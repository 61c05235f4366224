#include "platform/core/Math.h"

namespace hoshi::platform {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::Rotation(Vec3 e) {
    constexpr float kDeg = 3.14159265358979f / 180.0f;
    auto axis = [](int a, float deg) {
        Mat4 r;
        float c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
        int i = (a + 1) % 3, j = (a + 2) % 3;
        r.m[i * 4 + i] = c;
        r.m[i * 4 + j] = s;
        r.m[j * 4 + i] = -s;
        r.m[j * 4 + j] = c;
        return r;
    };
    return axis(1, e.y) * axis(0, e.x) * axis(2, e.z);
}

// The same numbers as Translation(t) * Rotation(e) * Scale(s), without the two products with
// matrices that are mostly zero and the trigonometry of an object that is not turned (most
// are not): every world matrix of every object is made of these, several times a frame.
// Adding +0 keeps a zero times a negative scale +0, as the products give it.
Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    Mat4 r = e.x == 0 && e.y == 0 && e.z == 0 ? Mat4{} : Rotation(e);
    const float scale[3] = {s.x, s.y, s.z};
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) r.m[c * 4 + row] = r.m[c * 4 + row] * scale[c] + 0.0f;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
            r.m[c * 4 + row] = v;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Vec3 Mat4::LossyScale() const {
    return {Vec3{m[0], m[1], m[2]}.Length(), Vec3{m[4], m[5], m[6]}.Length(),
            Vec3{m[8], m[9], m[10]}.Length()};
}

Mat4 Mat4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Mat4 r;
    if (det == 0) return r;
    const float k = 1.0f / det;
    r.m[0] = (e * i - f * h) * k;
    r.m[4] = (c * h - b * i) * k;
    r.m[8] = (b * f - c * e) * k;
    r.m[1] = (f * g - d * i) * k;
    r.m[5] = (a * i - c * g) * k;
    r.m[9] = (c * d - a * f) * k;
    r.m[2] = (d * h - e * g) * k;
    r.m[6] = (b * g - a * h) * k;
    r.m[10] = (a * e - b * d) * k;
    Vec3 t = r.TransformVector(Translation());
    r.m[12] = -t.x;
    r.m[13] = -t.y;
    r.m[14] = -t.z;
    return r;
}

}  // namespace hoshi::platform
