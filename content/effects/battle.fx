# The effects that the tables name. Those on a figure are centred about 40 pixels above its feet.

# Projectiles
for name,color,size in bloodShot,red,11 arcaneShot,ice~blue,15 \
    holyShot,gold,13 venomShot,lime-15,13
  $name | missile $color $size
# The hero's own have a dark heart, so that they also show on sand and snow.
for name,color,size in darkBoltTrail,violet+10,16 darkBlastTrail,magenta~violet,26
  $name | missile $color $size | emit p_dot purple-35>purple-55 count=1 life=-0.3 size=${size*1.2}>${size*1.4} solid=1
fireShot | core fire 24 | tail fire 24 p_flame | trail orange width=14>2
frostShot | core ice-15 24 | tail ice 16 p_snow | trail ice width=12>2
arrowShot face=1 | emit p_streak ivory>ivory count=2 life=-1 size=52 | trail ivory width=6>1 points=8
darkWave flip=1 | emit p_slash violet+30>magenta count=2 life=-0.3 size=190>215 | \
    emit p_glow violet>purple/0 count=24 life=0.4 size=46>10 area=8,70 free=1
darkBall | core violet 78 | tail purple 56 | emit p_dot ink>ink count=2 life=-0.4 size=104>116 solid=1 | orbit magenta 64

# Spells that stay where they were cast
darkWall | emit p_flame violet-15/70>purple/0 count=44 life=0.7~0.2 size=58>24 area=20,58 angle=90~8 speed=90~20
darkPool layer=-99 | circle violet 150 | emit p_bubble violet+30 count=14 life=1 size=10>28 area=110,30 angle=90 speed=34
darkExplosion | explosion violet+10 120
fireExplosion | explosion fire 90

# Once, on a figure
for name,color in darkHit,violet+20 bloodHit,red fireHit,fire holyHit,gold venomHit,lime arcaneHit,ice~blue
  $name | hit $color 34
frostHit | flash ice 32 | sparks ice 44 count=8 texture=p_snow
slashHit | emit p_slash white count=1.5 life=0.2 time=0.06 size=50>76 spin=0~50 | sparks ivory 30 count=5
bloodSpikes | flash red 44 | emit p_shard red>blood/0 count=12 life=0.45 time=0.12 size=50~12>70 area=26,6 at=0,-36 angle=90~10 speed=150~40 solid=1
blinkPuff | flash violet 56 | puff violet 44
summonPuff | puff purple 42 | rise violet 30
healGlow | rise lime 28 p_plus
for name,color in levelUp,gold darkLevelUp,violet+15
  $name | flash $color 80 | shockwave $color 110 tilt=65 | emit p_glow $color+30 count=34 life=0.8 time=0.6 size=40>12 area=28,8 at=0,-36 angle=90 speed=210~50
crystalBreak | flash white 90 | sparks ice 90 count=24 texture=p_shard

# Rings on the ground
for name,color,size in shockwave,violet+10,200 roarWave,red,280 frostWave,ice,220
  $name layer=-99 | shockwave $color $size tilt=50 | sparks $color ${size*0.6} count=24
stompWave layer=-99 | shockwave parchment 160 tilt=55 | puff ash 60

# Until stopped, on a figure
def overhead texture color
  emit p_dot black/0 count=1 life=-1 size=1
  emit $texture $color+30>$color/0 count=4 life=1 size=28>18 at=0,74 radius=14 orbit=260
stunStars | overhead p_star yellow
sleepMark | overhead p_bubble ice
fearMark | overhead p_skull violet+20
curseAura | emit p_glow red>blood/0 count=12 life=0.7 size=40>16 area=22,30 angle=270 speed=36 gravity=0,-60
shieldAura | emit p_bubble gold/70>gold/40 count=1 life=-0.8 size=118>126
rageAura layer=-1 | flames red 56
