# Parts of effects. `size` is about the radius that each covers. See docs/art.md.

# Once
def flash color=white size=60
  emit p_glow $color+50>$color/0 count=2 life=0.25 time=0.06 size=${size*1.4}>${size*2.6}

def shockwave color=white size=80 tilt=
  emit p_ring $color+30 count=1.5 life=0.4 time=0.06 size=${size*0.3}>${size*2} tilt=$tilt

def sparks color=gold size=80 count=16 texture=p_spark
  emit $texture $color+60>$color/0 count=$count life=0.45~0.15 time=0.08 size=${size/3}~6>4 speed=${size*2.4}~$size gravity=0,${-size*2} spin=0~180>0~180

def puff color=ash size=50
  emit p_smoke $color/70 count=8 life=0.7~0.2 time=0.1 size=${size*0.8}>${size*1.7} speed=$size~20 gravity=0,40 spin=0~180>0~180 solid=1

def rise color=lime size=50 texture=p_spark time=0.5
  emit $texture $color+50>$color/0 count=18 life=0.8~0.2 time=$time size=26~8>8 area=$size,10 angle=90 speed=${size*2.2}~30

def gather color=violet size=80 time=0.4
  emit p_glow $color/20>$color+60 count=24 life=0.35 time=$time size=10>26 radius=$size~10>4 orbit=200

def hit color=gold size=50
  flash $color $size | sparks $color $size count=10

def explosion color=fire size=110
  flash $color $size | shockwave $color $size | sparks $color $size
  emit p_flame $color+50>$color-30/0 count=16 life=0.5~0.1 time=0.1 size=${size*0.6}>$size speed=${size*1.2}~40 gravity=0,120 spin=0~60

# Until stopped
def core color=violet size=30 texture=p_glow
  emit $texture $color+40>$color count=2 life=-0.3 size=${size*2}>${size*2.6}

def tail color=violet size=30 texture=p_glow
  emit $texture $color+20>$color-20/0 count=24 life=0.35~0.1 size=${size*1.4}>4 area=${size/5} free=1

def missile color=violet size=26
  core $color ${size*1.6} | tail $color ${size*1.7} | trail $color+20 width=${size*1.3}>3

def flames color=fire size=30
  emit p_flame $color+45>$color-30/0 count=18 life=0.6~0.2 size=${size*1.3}>${size/2} area=${size*0.6},4 angle=90~10 speed=${size*2.6}~15

def orbit color=gold size=40 texture=p_spark
  emit $texture $color+50>$color/0 count=10 life=1 size=24>10 radius=$size orbit=240 tilt=65

def circle color=violet size=100
  emit p_runes $color+30>$color count=1 life=-2 size=${size*2} spin=0>60 tilt=68
