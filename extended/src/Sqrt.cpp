// FSQRT beyond the fast path, the exact integer square root behind both, and the fast
// path's table of reciprocal square roots.
#include <algorithm>
#include <cmath>

#include "SoftFloat.h"

namespace ext::detail {
namespace {

struct RootAndRemainder {
  std::uint64_t root;
  U128 remainder;  // n - root^2, at most 2 root
};

// floor(sqrt(n)) for 2^126 <= n < 2^128. A double square root gives a first guess
// (within a few thousand units) and one Newton step brings it within one unit. The
// integer checks at the end make the result exact whatever the guesses were, so
// it is the same on every CPU.
RootAndRemainder integerSquareRoot(U128 n) {
  __extension__ typedef __int128 I128;
  // Conversions through int64 halves: x86-64 converts unsigned 64-bit values only
  // with branches on the top bit.
  double top = static_cast<double>(static_cast<std::int64_t>(high(n) >> 1)) * 0x1p65;
  double guess = std::sqrt(top) * 0.5;  // in [2^62, 2^63]
  std::uint64_t root =
      guess >= 0x1p63 ? ~0ULL : static_cast<std::uint64_t>(static_cast<std::int64_t>(guess)) << 1;
  I128 residual = static_cast<I128>(n - static_cast<U128>(root) * root);
  // The reciprocal depends on the guess only, so it is computed alongside the residual.
  double scale = 65536.0 / (4.0 * static_cast<double>(static_cast<std::int64_t>(root >> 1)));
  double step = static_cast<double>(static_cast<std::int64_t>(residual >> 16)) * scale;
  I128 refined = static_cast<I128>(root) + static_cast<std::int64_t>(step);
  refined = std::clamp(refined, static_cast<I128>(kIntegerBit), static_cast<I128>(~0ULL));
  root = static_cast<std::uint64_t>(refined);
  residual = static_cast<I128>(n - static_cast<U128>(root) * root);
  // Newton's step lands on the floor or one above it, half and half: step back
  // without a branch. The loops only guard the bounds.
  std::int64_t above = static_cast<std::int64_t>(residual >> 127);  // 0 or -1
  root += static_cast<std::uint64_t>(above);
  residual += static_cast<I128>(above) & (2 * static_cast<I128>(root) + 1);
  while (residual < 0) [[unlikely]] {
    residual += 2 * static_cast<I128>(root) - 1;
    --root;
  }
  while (residual > 2 * static_cast<I128>(root)) [[unlikely]] {
    residual -= 2 * static_cast<I128>(root) + 1;
    ++root;
  }
  return {root, static_cast<U128>(residual)};
}

}  // namespace

// extended/tools/root_reciprocal_table.py prints these rows and checks them.
alignas(32) const double kRootReciprocal[64][4] = {
    {0x1.88f1af6f10d8cp+53, -0x1.82ee4bd2f7b65p+48, 0x1.c9318a1df04e5p+42, -0x1.acb9abe78d14dp+35},
    {0x1.830895a14ca02p+53, -0x1.71bb854303226p+48, 0x1.a7d480aa57c11p+42, -0x1.81934a98bd3dcp+35},
    {0x1.7d61c7a039960p+53, -0x1.61c586bc5f600p+48, 0x1.89c740124709bp+42, -0x1.5bda31d6379e2p+35},
    {0x1.77f8910b26db2p+53, -0x1.52ed4bb1f566ap+48, 0x1.6ea0940fb6ad1p+42, -0x1.3abea8de40246p+35},
    {0x1.72c8b1dfbed4bp+53, -0x1.45179c0e4f9b6p+48, 0x1.5606cf4f42853p+42, -0x1.1d94b18710ef4p+35},
    {0x1.6dce5068263fap+53, -0x1.382c7e7df1b3ap+48, 0x1.3fad2843781f6p+42, -0x1.03cd1ff903c3fp+35},
    {0x1.6905ed2f85605p+53, -0x1.2c16c28031c37p+48, 0x1.2b5196eb73d90p+42, -0x1.d9e0582043407p+34},
    {0x1.646c58a709c12p+53, -0x1.20c39dc1ec899p+48, 0x1.18bb18552d541p+42, -0x1.b13248eff350cp+34},
    {0x1.5ffeaa3577637p+53, -0x1.1622593515e12p+48, 0x1.07b842e79553dp+42, -0x1.8ce6035380191p+34},
    {0x1.5bba387819e1bp+53, -0x1.0c240b1141840p+48, 0x1.f03c366c2910dp+41, -0x1.6c6b4e36a3a14p+34},
    {0x1.579c92860f757p+53, -0x1.02bb5b79368a0p+48, 0x1.d38e395fda622p+41, -0x1.4f4759ae0f4d2p+34},
    {0x1.53a37a0f1170cp+53, -0x1.f3b8a3e4a3bc5p+47, 0x1.b924d86ce07bbp+41, -0x1.3511291df1f27p+34},
    {0x1.4fccde357581cp+53, -0x1.e2f854667fa76p+47, 0x1.a0c65977c0994p+41, -0x1.1d6ea7bfeff0bp+34},
    {0x1.4c16d7087d813p+53, -0x1.d3225e2bd2b2bp+47, 0x1.8a3fdf54caa1fp+41, -0x1.081244f238e71p+34},
    {0x1.487fa18869db2p+53, -0x1.c4253560f4889p+47, 0x1.75647828439a5p+41, -0x1.e971faa4cc885p+33},
    {0x1.45059c215792ap+53, -0x1.b5f0f58c9146cp+47, 0x1.620c51525fd64p+41, -0x1.c65176eaf8a31p+33},
    {0x1.41a7438ce6236p+53, -0x1.a87731cb0fe15p+47, 0x1.50140a6cbc56ep+41, -0x1.a65dff0b94d60p+33},
    {0x1.3e63300d12511p+53, -0x1.9baacb47de1abp+47, 0x1.3f5c22186bfbfp+41, -0x1.893f8107ea481p+33},
    {0x1.3b3812f4b9fccp+53, -0x1.8f7fcd0875b28p+47, 0x1.2fc87854e3b9bp+41, -0x1.6ea8f93144c59p+33},
    {0x1.3824b473edf54p+53, -0x1.83eb4c43ba868p+47, 0x1.213fe2df37a8fp+41, -0x1.5656dffd11c27p+33},
    {0x1.3527f19fa121bp+53, -0x1.78e34ca0207d7p+47, 0x1.13abd0b9002eep+41, -0x1.400dd767ba25dp+33},
    {0x1.3240baad74e62p+53, -0x1.6e5ea7cd37b7cp+47, 0x1.06f7fa77340fbp+41, -0x1.2b998ce0f8551p+33},
    {0x1.2f6e115d63672p+53, -0x1.6454f802e1cfap+47, 0x1.f6243ac373c2fp+40, -0x1.18cbc6cf60ee5p+33},
    {0x1.2caf078be18e1p+53, -0x1.5abe850267053p+47, 0x1.dfd37f82d5a27p+40, -0x1.077b966047319p+33},
    {0x1.2a02bde7cb12cp+53, -0x1.5194334494cc8p+47, 0x1.cadff9ff48158p+40, -0x1.ef094f58ad031p+32},
    {0x1.276862c807cedp+53, -0x1.48cf750c8c380p+47, 0x1.b72eb0e6cce7ap+40, -0x1.d18d569424adap+32},
    {0x1.24df311d5fb07p+53, -0x1.406a3d215ebedp+47, 0x1.a4a72bcda5b52p+40, -0x1.b649aa8797fb5p+32},
    {0x1.22666f7d65773p+53, -0x1.385ef2f965afdp+47, 0x1.93332e0cef0d0p+40, -0x1.9d0adc32972a5p+32},
    {0x1.1ffd6f43c3023p+53, -0x1.30a86829ae01cp+47, 0x1.82be7a17d63cap+40, -0x1.85a2e60dad901p+32},
    {0x1.1da38bc786e5dp+53, -0x1.2941cef21af90p+47, 0x1.73369c1fa27bbp+40, -0x1.6fe8868414826p+32},
    {0x1.1b5829a25c4f0p+53, -0x1.2226b1c43754fp+47, 0x1.648abb0b346dfp+40, -0x1.5bb6b07cb5f6ap+32},
    {0x1.191ab607d5b41p+53, -0x1.1b52eba736759p+47, 0x1.56ab6eebc776ep+40, -0x1.48ec0eb657e07p+32},
    {0x1.15da7a1d75da5p+54, -0x1.1199f6ec198c1p+50, 0x1.4348ddc42c967p+45, -0x1.2f2790bcaffd0p+39},
    {0x1.11ac8d9d1c33ep+54, -0x1.0570bb6686fe1p+50, 0x1.2bb170ef35da1p+45, -0x1.10a4985840adbp+39},
    {0x1.0dad81fca66f3p+54, -0x1.f44efedf39d6fp+49, 0x1.16717d82015efp+45, -0x1.ebeffe37f3eebp+38},
    {0x1.09da039c6dcf7p+54, -0x1.df50a86c20714p+49, 0x1.033e9f7e48c85p+45, -0x1.bd1dc6c5509c7p+38},
    {0x1.062f1125c2258p+54, -0x1.cbbff517f14c5p+49, 0x1.e3b2db385e7d0p+44, -0x1.93df4e4ac9eb7p+38},
    {0x1.02a9f1980023fp+54, -0x1.b97afd6546fa0p+49, 0x1.c41737bd33708p+44, -0x1.6f6a1b4008b11p+38},
    {0x1.fe905788757bep+53, -0x1.a863c9ec6a7e7p+49, 0x1.a74cf2ac187e5p+44, -0x1.4f14c80059ecbp+38},
    {0x1.f80efdf56441ep+53, -0x1.985fc7d9c5ab2p+49, 0x1.8d036ba663836p+44, -0x1.3250ede579da7p+38},
    {0x1.f1cbb9715238ap+53, -0x1.895753ae00956p+49, 0x1.74f4c17075a22p+44, -0x1.18a64d01013f3p+38},
    {0x1.ebc2c65c528cep+53, -0x1.7b3556400dfdep+49, 0x1.5ee42ad93ababp+44, -0x1.01aeea2db2dafp+38},
    {0x1.e5f0b0f4eb5d0p+53, -0x1.6de6f0cd02497p+49, 0x1.4a9c98f8990dcp+44, -0x1.da27dc1488410p+37},
    {0x1.e0524d0762ff5p+53, -0x1.615b3580f0721p+49, 0x1.37ef94afe6c58p+44, -0x1.b51637e9b54a0p+37},
    {0x1.dae4aea5d2d33p+53, -0x1.5582ea6190d89p+49, 0x1.26b44c4bf646dp+44, -0x1.93a982fea1085p+37},
    {0x1.d5a523c2ef55dp+53, -0x1.4a5054e6ebd64p+49, 0x1.16c6c8711d1d4p+44, -0x1.75740bce95b23p+37},
    {0x1.d0912e8fa2b98p+53, -0x1.3fb70cdd80ce1p+49, 0x1.0807414085f26p+44, -0x1.5a170cf8ff880p+37},
    {0x1.cba68080a7fd3p+53, -0x1.35abd56cdc727p+49, 0x1.f4b31c142c85dp+43, -0x1.414061f58f02dp+37},
    {0x1.c6e2f5e5809ddp+53, -0x1.2c247b50abb5ep+49, 0x1.db4955ec998e3p+43, -0x1.2aa8a00c267bdp+37},
    {0x1.c24491fd92935p+53, -0x1.2317b77bb0f2dp+49, 0x1.c3a4a1e23051ap+43, -0x1.161180cfbbba3p+37},
    {0x1.bdc97b7b1a503p+53, -0x1.1a7d157d9b5c4p+49, 0x1.ad9d399dbc009p+43, -0x1.03448f2890791p+37},
    {0x1.b96ff96600a60p+53, -0x1.124cdd202fd56p+49, 0x1.990f8663787bap+43, -0x1.e42415e6cb24fp+36},
    {0x1.b5367052a4f6dp+53, -0x1.0a7ffec6b059fp+49, 0x1.85db9e4c3ee1ep+43, -0x1.c49ff323a5b10p+36},
    {0x1.b11b5fe25abecp+53, -0x1.0310022cf3556p+49, 0x1.73e4d391f0fb3p+43, -0x1.a7b2b741afaa9p+36},
    {0x1.ad1d6084c4a07p+53, -0x1.f7edee65d3af5p+48, 0x1.6311532773035p+43, -0x1.8d1b0304564f3p+36},
    {0x1.a93b21726a596p+53, -0x1.ea5ed0dc0b0d4p+48, 0x1.5349d04cac985p+43, -0x1.749ef32074bf4p+36},
    {0x1.a57366d9ebc3ap+53, -0x1.dd689e8901eb4p+48, 0x1.44793b312ac2fp+43, -0x1.5e0b278948100p+36},
    {0x1.a1c5083a11141p+53, -0x1.d10212bec368fp+48, 0x1.368c81086f5d4p+43, -0x1.4931eeb3c6fd2p+36},
    {0x1.9e2eeee3b61cdp+53, -0x1.c5229e8ee4e1ep+48, 0x1.297254352bd5ap+43, -0x1.35ea8f1971e93p+36},
    {0x1.9ab0149f30c20p+53, -0x1.b9c2580f5a778p+48, 0x1.1d1afb674eab7p+43, -0x1.2410aa4060ff9p+36},
    {0x1.974782715e439p+53, -0x1.aed9eb699ced8p+48, 0x1.117826b6162a7p+43, -0x1.1383b55c000e5p+36},
    {0x1.93f44f7cfb1c1p+53, -0x1.a4628d7c75138p+48, 0x1.067cc9e502c5bp+43, -0x1.04268441e6ab7p+36},
    {0x1.90b59ffd50e33p+53, -0x1.9a55efe04bacap+48, 0x1.f839f643d6dc4p+42, -0x1.ebbdc7efe1d10p+35},
    {0x1.8d8aa4579f651p+53, -0x1.90ae362447b8dp+48, 0x1.e49bab49793b0p+42, -0x1.d12a85240208dp+35},
};

// remainder <= 2 root; the exact root lies above root + 1/2 iff remainder > root.
std::uint64_t exactRoundedRoot(std::uint64_t m, int odd, unsigned& flags) {
  auto [root, remainder] = integerSquareRoot(static_cast<U128>(m) << (63 + odd));
  if (remainder != 0) flags |= kInexact;
  return root + (remainder > root);
}

Extended sqrtSlow(Extended a, unsigned& flags) {
  if (isUnsupported(a)) {
    flags |= kInvalid;
    return kDefaultNaN;
  }
  if (a.isNaN()) return propagateNaN(a, flags);
  if (a.isZero()) return a;  // sqrt(-0) is -0
  if (a.negative()) {
    flags |= kInvalid;
    return kDefaultNaN;
  }
  if (a.isInf()) return a;
  if (isDenormal(a)) flags |= kDenormal;
  Unpacked u = unpackFinite(a);
  int exponent = u.exponent - kBias;
  std::uint64_t root = roundedRoot(u.significand, exponent & 1, flags);
  return Extended::fromBits(static_cast<std::uint16_t>((exponent >> 1) + kBias), root);
}

}  // namespace ext::detail
