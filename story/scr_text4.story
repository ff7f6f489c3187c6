1501 Marisa: emot 27
  It's a slippery book. And that makes twenty minutes.

1502 Tara:
  I did peek in on my way past. One table, two chairs, very
  low voices.

1503 Marisa: emot 61
  Autumn hasn't got a low voice. What could she possibly
  need one for?

1504 Tara: emot 54
  Hm. Do you know, I believe you're jealous.

1505 Marisa: emot 28
  I am PUNCTUAL!

1506 Tara:
  You've wrung your bookmark's neck, dear.

1507 Marisa: emot 45
  It was an old bookmark.

1508 Tara: emot 32
  Every year I teach, it's the clever ones who get there
  last. You're only cousins on paper. You're allowed to mind
  who he sits with.

1509 Marisa: emot 27
  I mind missing the tram. Here they come. Say nothing.

1510 Rex:
  Sorry! We got talking. Have we missed anything?

1511 Tara: emot 44
  Not a thing. Now, when do I get to see this miracle?

1512 Autumn:
  Tonight, school garden. I chase some in off the field, Rex
  does his trick. Eat first, Rex.

1513 Marisa: italic, emot 33
  'Rex.' Twice. Half an hour ago he was 'Palace,' and she
  said it like something on her shoe.

1514 Tara:
  Eight it is. Chin up, Marisa. I have spare bookmarks.

# Outside the Residence. Marisa wants to know what Autumn said.

1515 Marisa:
  Before we go in. What happened in the cafeteria?

1516 Rex:
  Nothing happened. We sat down. Later we got up.

1517 Marisa: emot 61
  She called you by your name.

1518 Rex:
  People do, now and then. It's short, and I generally turn
  around.

1519 Marisa: emot 27
  Don't be charming. I am asking you a question.

1520 Marisa:
  What did you do to make her like you?

1521 Rex: emot 42
  Nothing! She told me something, and I listened. It was
  rather private, that's all.

1522 Marisa: emot 28
  Private! I know your shoe size! I know which stair you
  trip on! In three years you haven't had one private thing,
  and she gets one in four days!

1523 Rex:
  Marisa, honestly, it was nothing.

1524 Marisa:
  Then it won't take long to tell me!

1525 Rex: emot 45
  Not while you're shouting it at the whole street.

1526 Marisa: emot 27
  I see. Thank you for your time, cousin.

1527 Rex: italic
  'Cousin.' She only calls me that when I've really hurt
  her. And all I did was sit in a cafeteria.

# The east wing. Rex waits out the sulk.

1528 Rex: italic
  She's shut herself in her room. I can hear her putting her
  books in a different order, loudly. We've never had a
  quarrel with a door in it before.

1529 Rex: italic, emot 54
  Three hours until the bell. I'll do my homework. If that
  runs out, there's the toaster's manual.

# The east wing, shortly before eight.

1530 Rex: italic
  Half past seven. I can now empty a crumb tray in five
  languages, and her door is still shut.

1531 Rex: emot 40
  Marisa! Come and look! I'm early for something!

1532 Rex: emot 55
  Marisa? I'm choosing my own coat. Unsupervised.

1533 Rex: italic, emot 45
  Nothing. I'll have to go without her, then.

1534 Marisa:
  Wait. You'll only get on the wrong tram.

1535 Marisa:
  Rex, do I strike you as a reasonable person?

1536 Rex: emot 41
  Is there an answer that gets us out of the house?

1537 Rex: italic
  She doesn't even look angry now. She looks as if she's
  done a sum twice and got two answers.

# The school garden. Tara gets her proof.

1538 Autumn:
  That's all four down! Get them before they melt!

1539 Rex:
  Here's our work, Miss Tara. Off you go. Homeward.

1540 Tara: emot 38, snd_time
  Three, two, one... none! I counted, and there's NONE! Oh,
  you marvelous children. I like none!

1541 Marisa: emot 56
  And it will still be none tomorrow. So will you be our
  advisor? The Principal has to stamp it, too.

1542 Tara:
  Where do I sign? I'll ambush him at dawn, in my hat.

1543 Rex: emot 37
  Thank you. That's chalk, but I'm sure it counts.

# Outside the Residence. An apology misses its moment.

1544 Rex:
  Home at last. Four casts, and I can't feel my feet.

1545 Marisa:
  Rex, about this afternoon. I've prepared a few-

1546 Rex: emot 27
  Not tonight, Marisa. I'm too tired to be told off in
  numbered points. I'm going to bed.

1547 Marisa: emot 45
  Yes. Of course. Good night.

1548 Marisa: italic
  There was only one point, and it was 'sorry.' But why
  would he expect that? I've trained him not to.

# September 6.

1549:
  Friday September 6, 2013

# Breakfast in the east wing. The cousins make peace.

1550 Rex:
  ...

1551 Marisa:
  ...Your toast is on fire, cousin.

1552 Rex: emot 37
  I'm aware of it, cousin. I am ignoring it coldly.

1553 Marisa: emot 44
  It has reached the chore chart.

1554 Rex: emot 38
  Ha! Oh, help, so it has! Hit it with something!

1555 Marisa: emot 38
  Not with my BOOK! Oh, your eyebrows! Ha ha ha!

1556 Rex: emot 37
  There, it's out. Could we stop now, too?

1557 Marisa: emot 44
  Please. I've been up since five practicing that frown, and
  it gives me a headache. I'm sorry, Rex. I did try to say
  so last night.

1558 Rex: emot 47
  And I walked off in the middle. I'm sorry too. I was so
  sure it was a lecture that I'd started not listening in
  advance.

1559 Marisa:
  It is a lecture, eight times in ten.

1560 Marisa: emot 45
  I have looked into yesterday, and I'm afraid I was
  jealous. I did check for other causes.

1561 Rex: emot 56
  Of Autumn? Because she's stopped calling me after a
  building?

1562 Marisa: emot 61
  You came out looking as if something had happened to you,
  and I didn't know what. I always know what.

1563 Rex:
  Is that all? She wanted advice about her date with Glenn.
  Then she told me how her father lost his leg, waiting for
  help that mine never sent. I said I was staying. She seems
  to have believed me.

1564 Marisa: emot 44
  Her date. With Glenn. Oh, how very nice for Glenn.

1565 Rex: emot 42
  That's the part you're taking from it?

1566 Marisa: emot 45
  No. No, that was horrid of me. Her poor father. She had to
  say all that to your face, and I stood at the gate and
  timed her.

1567 Rex: emot 26
  You couldn't have known. But I mean to have friends here,
  Marisa, and some of them will tell me things. It won't
  come out of your share.

1568 Marisa: emot 47
  I know. I want you to have friends. It's on the list, it's
  item three. I just hadn't pictured it happening while I
  was out of the room.

1569 Rex: emot 37
  Then come and be in the room. We're getting one today, if
  the ambush went well.

# The club room. The first meeting.

1570 Rex:
  By leave of the Principal, I declare the Night Studies
  Club open! It has four members, nine hundred maps and a
  kettle. I usually get scissors for this.

1571 Mars: emot 53
  Beautifully done, Your Highness. The curtains will have to
  be put down, of course. Humanely.

1572 Autumn: emot 29
  Dolores gets the window seat. Anyone want to argue?

1573 Marisa:
  I've put up a tally board. Eight monsters gone so far, and
  I have left room for a comma.

# The club room, later. Glenn and Sora apply.

1574 Rex:
  Twenty minutes, and this kettle is still only humming.

1575: snd_knock
  *knock* *knock*

1576 Glenn:
  My liege! Your lance has arrived! I came with it.

1577 Rex:
  Come in, Glenn. Hello, Sora. Are you here to join, or just
  delivering him?

1578 Sora:
  To join, please, if there's a chair.

1579 Marisa: emot 56
  Recruits take a combat test. What do you fight with?

1580 Sora: emot 47
  Nothing, I'm afraid. I can't fight at all. I only heal.

1581 Rex: emot 61
  Only? On Monday I arrived at your door with smoke coming
  out of me, and on Tuesday I went to school. You can't
  think we'd turn you away.

1582 Sora:
  You'd all come to me anyway. This saves you the walk.

1583 Rex: emot 38
  Then you're in, and no test. I'm not sending our one
  doctor out to be bitten. Marisa, write her down before she
  thinks it over!

1584 Glenn: emot 35
  And no test for me either, as her plus-one.

1585 Sora: emot 30
  Oh, do test Glenn. Test him thoroughly. I've brought the
  big bandages specially.

# A corner of the club room. Sora and Autumn discuss Glenn.

1586 Sora:
  So you're really going out with Glenn tomorrow?

1587 Autumn:
  Looks like it. Why, you got a claim on him? Say so now. I
  don't take other people's stuff.

1588 Sora: emot 47
  Goodness, no. We've only ever been friends. I once had to
  get a crayon out of his nose.

1589 Autumn: emot 42
  So? Little kids do that. Doesn't mean you never...

1590 Sora:
  It was in March. He's all yours, Autumn. I only wondered
  if you were looking forward to it.

1591 Autumn: emot 41
  Dunno. Ironed a shirt. Then it looked like I'd ironed it,
  so I sat on it for a while. Tell anyone that and I'll
  stuff you down a drain.

1592 Sora: emot 44
  Not a word. I hope he notices the shirt.

# The end of the meeting. Karen finds the room.

1593 Rex:
  That's the end of the agenda, and the kettle is very
  nearly warm. Mars, what about tonight?

1594 Mars:
  Glenn's test, on the school roof, at the eight o'clock
  bell. Autumn and I shall judge. Wear something you won't
  miss, Glenn. That hoodie, ideally.

1595 Glenn:
  I was born ready! Two weeks early. Ask my mom.

1596 Autumn:
  Walk, hero. You're doing laps till supper.

1597:
  The three of them clattered away down the stairs.

1598 Marisa:
  A sword, an axe and a lance. Everything we have needs to
  stand right next to the monster.

1599 Rex: emot 61
  So if one flies off, all we can do is shout at it. We need
  someone who fights from a distance.

1600 Marisa:
  Badly. But one can't just sit in a room and expect the
  right person to knock.

1601: snd_knock
  *knock* *knock* *knock-knock-knock*

1602 Rex:
  Say something about money next. Come in!

1603 Karen:
  Is this it? It's full of maps, that's so funny, because I
  could really have used one, I set off at three and they
  said end of the corridor but they never said which end,
  and it turns out there's two!

1604 Karen:
  So I asked a man, only he was the skeleton from science,
  it was dark, and then I was outside, and then I was in the
  choir for a bit, they're really nice, I'm an alto, and
  anyway I want to join.

1605 Karen:
  Hi, Rex! Hi, Marisa! Did I miss anything?

1606 Marisa: emot 47
  Only the meeting.

1607 Rex: emot 37
  You got here, Karen. That's the main thing.

1608 Rex:
  It's dangerous work, though. Can you fight?

1609 Karen: emot 44
  Yes! I've been chasing them off our street for years,
  only they come back, and I heard yours don't, and if they
  didn't we could plant things.

1610 Rex: italic
  Wait. Her serve! It crossed a whole court, and I still
  have the bump. Here's our long range!

1611 Marisa: emot 56
  And from how far away do you usually attack? Twenty yards?
  Thirty?

1612 Karen:
  How long's an arm? I punch them.

1613 Rex: italic, emot 47
  Well, it was a lovely few seconds.

1614 Marisa: emot 44
  We'll be glad of you all the same. Sign here. Your test is
  at eight tonight, with Glenn's, on the roof. Stay in that
  chair and I'll take you.

1615 Karen: emot 38
  I know the roof! I've been twice on the way here!

# The school roof at night. The test.

1616 Autumn:
  There's the bell. Portal's opening by the water tank. Two
  coming out. Gulper and a Tangle.

1617 Mars:
  One each, how thoughtful. Karen shall have the toad, and
  Glenn the one made of bicycles. Knock them down until they
  stay down, and you're in. If we have to rescue you, you
  may join as ornaments.

1618 Karen:
  Aw, mine's smiling at me! Hello, who's a good-

1619 Mars: emot 28
  Karen! Away from the mouth!

1620 Karen: emot 45, emot2 62
  Oh. That goes back a long way, doesn't it?

1621 Autumn: emot 26
  Eyes front, both of you. They don't know it's a test.

1622 Glenn: emot 35
  Fear not, my lady! Fortune flavors the bold!

1623:
  Glenn, who was oddly gray in the face, charged first.

1624:
  *clang* *clang* *brrring*

1625:
  Karen went in after him, fists up, still talking.

1626 Mars: emot 54
  Her footwork is lovely. What do you make of your one?

1627 Autumn: emot 32
  He's not my one. Good reach, good wind, and he stops to
  bow after every hit. Who's he bowing to? There's us and a
  pigeon.

1628:
  Behind Karen, the Gulper quietly unrolled its tongue.

1629: snd_hit
  *THWACK*

1630 Mars: emot 45
  Oh, her poor ribs. And now Glenn has turned to look-

1631 Autumn: emot 60, snd_hit
  Glenn! Ah, no. Handlebar, right in the ear.

1632 Mars:
  Wait, Autumn. Put the axe down. Give them a moment.

1633 Autumn: emot 61
  They're up. Both of them. They're going back in!

1634 Mars: emot 54
  She's punching lightning into hers, and he has put his
  lance through the spokes. There they go.

# The roof, after the fight.

1635 Karen:
  Ow. Did we win? Mine's gone all flat.

1636 Glenn:
  I let mine hit me, to lull it into a false sense of
  maturity. All part of the plan.

1637 Karen: emot 39
  Ooh, can that have been my plan too?

1638 Mars: emot 38
  You may share it. You were dreadful for one minute and
  rather splendid after. You both pass.

1639 Autumn: emot 44
  Got knocked down, got up. That's most of the job. Not bad,
  Glenn. Ear's on crooked.

1640 Mars: emot 52
  Sora is on the landing. Run along and be mended.

1641 Glenn: emot 34
  'Not bad!' You heard her, Karen. This way. THIS way.

1642 Mars: emot 54
  You two can come out from behind the vent now.

1643 Rex:
  Weren't they good? I had no idea Karen could hit like
  that. It must weigh as much as a piano, and she lifted it
  clean off its feet, and she was telling it about her
  brothers at the time.

1644 Marisa:
  And Glenn really is that strong. Glenn! I scanned the
  whole roof, in case it was somebody behind him.

1645 Rex: emot 55
  He was shaking like anything before he went in. It must be
  colder up here than it feels. Well, I'll send these two
  home before they melt. On Monday we had nobody, and now we
  have four fighters.

1646 Autumn: emot 30
  Six. Mars counts for three.

1647 Marisa: emot 60
  Yes. Very nearly, he does.

# Outside the Residence. What Marisa's Scan showed.

1648 Marisa:
  ...

1649 Rex:
  You haven't said a word since the roof.

1650 Marisa:
  It can't be a rounding error.

1651 Rex: emot 42
  Marisa? This is our gate. You're walking past it.

1652 Marisa: emot 61
  What? Oh. Are we home?

1653 Rex:
  What's the matter? Have I done something again?

1654 Marisa:
  No, I have. When I scanned the roof, I caught everybody on
  it. Mars too, and you know how he hates it.

1655 Rex: emot 55
  Well, it was an accident. I doubt that he'll have you
  arrested. What did you see?

1656 Marisa: emot 26
  Red and blue together, you read 98. Karen reads 218.
  Autumn reads 293, which is enormous, and about as much as
  there is room for. A human body can bear 300, Rex. Every
  book agrees.

1657 Rex:
  And Mars?

1658 Marisa: emot 45
  Three hundred and eighty-seven. I read it three times, and
  only the first was an accident.

1659 Rex: emot 37
  He did tell us that he was born with a lot. No wonder he's
  the best in the city. Good for Mars!

1660 Marisa:
  You don't understand. Three hundred is the red line on the
  boiler. I have read of a man who reached 320. He couldn't
  stand the weight of a bedsheet. They had to nurse him in a
  cold bath.

1661 Rex: emot 61
  But he was laughing. He said it's only once a month.

1662 Marisa: emot 42
  Once a month it gets too bad to hide. But he had a fever
  when he walked us home, and you watched him boil a cold
  tap. Those were his good days.

1663 Marisa:
  I think it must hurt him all the time. In class. At lunch.
  While he's fixing your tie.

1664 Rex:
  And he told it like a funny story. Should we ask him?

1665 Marisa: emot 45
  And tell him that I peeked? He has gone to such trouble
  not to be asked. I couldn't keep that up for a minute, and
  he's done it for years.

1666 Rex: emot 41
  How bad would it have to get before he told us?

1667 Marisa:
  I don't know. I showed him next week's roster today. He
  asked if he could have more nights.

# September 7.

1668:
  Saturday September 7, 2013

# Heron Park. Rex shares a bench with Ruby.

1669 Rex: italic
  Saturday. No bells, no schedule, and nobody knows where I
  am. At Highmere it took two guards and a week's notice to
  sit on a bench like this.

1670 Rex: italic, emot 56
  Somebody's coming along the lake path, by way of the back
  of every tree. I know that sweater.

1671 Rex: emot 38
  Ruby! Over here! Good morning!

1672 Ruby:
  Oh. Good morning. I was only walking. I can stop.

1673 Rex: italic, emot 37
  She's out in the sunshine with her sketchbook. It must be
  a good day for her, too.

1674 Rex:
  Come and sit. I've far more bench than I need.

1675 Ruby:
  ...

1676 Rex: emot 61
  Ruby? You're going backward.

1677 Ruby: emot 45
  People will see you sitting with me.

1678 Rex: emot 42
  They stare at me already. Couldn't we share it out?

1679 Ruby: emot 44
  Just the end, then. Excuse me, bench.

1680 Rex: emot 37
  There. Now, you're the expert. I've been looking at that
  lake for half an hour, and I've got as far as 'blue.' What
  am I missing?

1681 ???:
  AAAAAAAAAH!

1682 Rex: emot 59
  What on earth was that?

1683 Rex: italic
  A monster? At this hour? No, it's a little boy. He's
  dropped his duck bread, and he's pointing at...

1684 Kid: Ruby.emot 60
  Mommy, one got left out! It's out in the DAYTIME!

1685 Kid's Mom:
  Don't look, Toby. Honestly. You'd think they would keep
  away from where children play.

1686 Rex: italic, emot 27
  She's glaring at Ruby. A grown woman.

1687 Kid:
  Is it going to follow us home?

1688 Rex: emot 28
  Her name is Ruby, madam, and she was sitting on a bench!
  Madam! I know you can hear me!

1689 Ruby:
  It's all right. He's only little. Goodbye, Rex.

1690 Rex: italic, emot 42
  Does she want to be alone? Or is she just used to it?

# Rex lets Ruby go.

1692 Rex:
  Goodbye, Ruby. I'm so sorry.

1693 Rex: italic, emot 26
  The boy was frightened. His mother was just cruel, and
  she'll have forgotten it by lunch. Ruby won't.

# Tinder Street. Glenn rehearses.

1694 Glenn:
  Oh, Autumn, my favorite season,
  Ahead of the other three!
  You carry an axe for some reason,
  Please do not use it on me!

1695 Glenn:
  Your hair is the color of plumbing,
  Your eyes are the color of eyes,
  And when people hear that you're coming
  They hide, which is probably wise!

1696 Glenn: emot 35
  So be my lady, my lady, my lay-hay-dee,
  And something that rhymes goes here!

1697 Rex:
  Hello, Glenn. That house has just closed its shutters.

1698 Glenn:
  My liege! You caught the world premiere! I wrote it all
  myself, even the notes. What did you think?

1699 Rex: italic, emot 56
  He's beaming at me. How honest can I afford to be?

# The tactful verdict.

1701 Rex: emot 46
  I've stood through the anthems of thirty countries, and I
  have never heard anything like it.

1702 Glenn: emot 36
  Thirty countries! And I beat them all!

1703 Rex:
  That's certainly one way of hearing what I said.

1704 Glenn:
  I'll need a tour bus. When I'm filling stadiums, buddy,
  you're getting in for half price.

1705 Rex: italic, emot 47
  He will never fill a stadium. He might empty one. But I
  came up this street feeling sick about people, and here's
  one who sat up all night finding a rhyme for 'plumbing.' I
  do feel better.

# The blunt verdict.

1706 Rex: emot 45
  I don't think you're a musician, Glenn. From the corner, I
  thought someone was moving a wardrobe.

1707 Glenn: emot 32
  Jealousy. The green-eyed lobster. It's sad to see.

1708 Rex: emot 47
  Yes, I expect that's it.

# Glenn learns the time.

1709 Rex: emot 55
  Where are you off to, anyway?

1710 Glenn: emot 34
  Can't you smell the cologne? Today's the big date!

1711 Rex: italic
  So that's what it is. I'd been blaming the harbor.

1712 Rex: emot 37
  Of course. What have you got planned?

1713 Glenn: emot 35
  We meet under the harbor clock, I sing, she weeps, we get
  fries. I've been walking around rehearsing since
  breakfast, so nothing can go wrong.

1714 Rex: emot 45
  Since breakfast? The poor neighborhood. What time did you
  say you'd meet her?

1715 Glenn:
  Ten sharp. The early bird gets the girl.

1716 Rex: emot 61
  Ten at night?

1717 Glenn: emot 44
  In the morning, buddy. There's monsters at night.

1718 Rex: emot 42
  Glenn, have you looked at a clock lately?

1719 Glenn:
  My watch says nine-fifteen. It has for ages. Why?

1720 Rex:
  It's noon.

1721 Glenn:
  Which noon?

1722 Rex:
  The one that comes two hours after ten.

1723 Glenn: emot 28
  I'M TOO YOUNG TO BE FIREWOOD! AUTUMN! I'M COMING!

1724 Rex: italic
  He's running toward her. I'm not sure I would have.

# The Glasshouse. Mars asks for an opinion.

1725 Mars: italic
  Ah, the gardenias. It's always a little easier in here.

1726 Rex:
  Mars! I nearly took you for one of the exhibits.

1727 Mars: emot 54
  Hush, Your Highness. I'm stealing a color for a cuff.

1728 Rex: emot 46
  Sorry. I've just seen Glenn. He's two hours late.

1729 Mars: emot 27
  For Autumn? She came to me at seven to learn a braid.

1730 Rex: emot 47
  He did set off at a run. I thought I'd stay somewhere with
  plants until it was over.

1731 Mars: emot 52
  Wise. Don't look, but I'm about to be offered lemonade.

1732 Rex: emot 59
  By that boy? He's just walked into a cactus.

1733 Mars:
  They do. Once he has the spines out, he'll ask if the
  young lady is enjoying the flowers.

1734 Rex: emot 37
  No, he's lost his nerve. He's off to find a bandage.

1735 Rex:
  Does that happen a lot? Strangers taking you for a girl,
  and coming over to say hello?

1736 Mars: emot 42
  You're asking me that? You, of the washroom?

1737 Rex: emot 47
  I like to think I have plenty of company.

1738 Mars: emot 32
  Twice a week. Three times, if I wear the yellow.

1739 Rex:
  There are worse fates, surely, than free lemonade wherever
  you go.

1740 Mars: emot 26
  It's wearing. They've decided who I am from across the
  street, and I have to break the news.

1741 Rex: emot 56
  And do they take it well? What about the ones who won't go
  away?

1742 Mars:
  Most beg my pardon and flee. But now and then one follows
  me about, explaining that I must be mistaken. So I ask him
  to hold my bag, and I take out an apple, and I slice it.
  In the air. Into eighths.

1743 Rex: emot 61
  With the sword? In the street? Mars, you can't go about
  terrifying people with fruit. I know how you feel about
  trousers, but wouldn't one day a week be restful? Why go
  to so much trouble?

1744 Mars: emot 33
  Because I like this! I drew it, I cut it, I put in every
  pleat by hand, and when I pass a shop window I think, oh
  good, there I am. I won't give that up to save a stranger
  ten seconds of blushing.

1745 Mars:
  Besides, nobody is hurt, and I always let him keep the
  apple. One of them still sends me a card at New
  Year's.

1746 Rex: emot 44
  They're very good pleats. I withdraw the trousers.

1747 Mars: emot 53
  So you should. I intend to be the best-dressed boyfriend
  some lucky girl ever had. She may borrow anything but the
  boots.

1748 Rex: emot 42
  Would she mind, do you think? Some girls might not care to
  walk into a dance and be asked all night where their
  boyfriend got his dress.

1749 Mars: emot 49
  Yes. That had crossed my mind.

1750 Mars: emot 27
  There was a girl last spring. We talked about ferns for a
  whole afternoon. Then she said I'd be perfect if I would
  only dress properly, as though I were a nice house with
  the wrong wallpaper.

1751 Mars:
  So I shall have to be liked for my character, and it
  occurs to me that I've never had it valued. You're new,
  you can give me a fresh eye. Never mind the ribbon. Is the
  rest of me good enough?

1752 Rex: italic, emot 56
  He's frowning at a gardenia, and waiting. He really wants
  to know. What do I tell him?

# A fine character.

1754 Rex: emot 37
  You fixed my tie when I hadn't a friend in this city, and
  you saved my life before you knew if I was worth it. You
  have as fine a character as I've ever met. It's only your
  looks that worry me, Mars.

1755 Mars: emot 50
  Oh. I was only fishing for a minnow. ...My looks?

1756 Rex:
  Don't reach for the apple. Let me explain.

# Looks decide.

1757 Rex: emot 45
  I don't think character comes into it much. People go by
  looks, and they decide in a second. And there, I'm afraid,
  you have a problem.

1758 Mars: emot 33
  I beg your pardon! I am EXTREMELY good-looking!

# An acceptable character.

1759 Rex: emot 37
  I'd say it balances. You're vain, but you're kind, and you
  tease, but you turn up. It'll do nicely. I'm more worried
  about your looks.

1760 Mars: emot 50
  'It'll do.' I shall embroider that on something. And what,
  pray, is the matter with my looks?

1761 Rex: emot 47
  Nothing whatever. That's the trouble.

# What worries Rex.

1762 Rex: emot 55
  You look so finished. A girl would feel she had to go home
  and change before she could say hello.

1763 Mars: emot 45
  You mean I frighten them? Without even trying?

1764 Rex:
  A little. You never have a hair out of place.

1765 Rex:
  You might let somebody see you on a bad day.

1766 Mars: emot 27
  I don't have them. And since when are you an authority on
  what girls look for?

1767 Rex: emot 42
  I'm only guessing. Someone who listens, I should think?
  And who comes at the time he said?

1768 Mars: emot 26
  You've been giving it thought. Out with it, then. Which of
  them is it? You know five, by my count.

1769 Rex: emot 37
  I've been here six days! I like them all. I'm still
  getting over it when somebody saves me a seat. I haven't
  had friends for long enough to tell whether one of them is
  something else.

1770 Mars: emot 52
  What a dull, honest answer. I shall know when it happens,
  you realize. Weeks before you do.

1771 Rex: emot 47
  Do tell me, when you find out. I should hate to hear it
  from Glenn.

1772 Mars: emot 50
  I will. And thank you for answering the question, Rex.
  Most people just say they love the skirt.

1773 Mars:
  Now I must fly. I need buttons and sword oil, and then I'll
  have to buy Autumn something to break. The china
  shop keeps its chipped saucers under the counter
  for us. I think today calls for a tureen.

1774 Mars: emot 52
  Until eight, Your Highness. And do stop looking at me as
  if I might fall over. It's new, and I noticed.

1775 Rex: emot 37
  I was admiring the pleats. Until eight.

# Rex asks Ruby to stay.

1776 Rex: emot 61
  Ruby, wait! Please don't go.

1777 Ruby: emot 45
  I should. I spoil the ducks for people.

1778 Rex:
  Then we'll go somewhere else. Both of us.

1779 Ruby: emot 42
  Both? But there are people everywhere else.

1780 Rex: emot 37
  Marisa's guidebook says there's an aquarium. It's dark,
  and everybody faces the wall. And I've never met a fish
  that wasn't on a plate.

1781 Ruby:
  I've only ever seen the outside... Yes. Yes, please.

1782 Rex:
  Good. You'll have to show me how to stop a tram.

# The aquarium.

1783 Ruby:
  Rex, look! Everyone's blue in here. You're blue, and I'm
  blue. We're all the same blue!

1784 Rex:
  So we are. I think that flat one has noticed you.

1785 Ruby: emot 44
  Hello. I'm waving. You don't have to wave back.

1786:
  *flap*

1787 Ruby: emot 38
  He did! He did it with his whole side! Wait, I'll try the
  other hand.

1788:
  *flap* *flap*

1789 Ruby:
  He looked right at me, and then he came closer!

1790 Rex: italic, emot 37
  That's just how it swims. I'll take that to my grave.

1791 Ruby: emot 44
  I'd like to live in there. I'd have a small cave, with a
  shell for a door.

1792 Rex: emot 56
  Wouldn't your sketchbook get wet? What would we do all
  day, under the sea?

1793 Ruby: emot 47
  Float, mostly. Lots of them have spikes, or a lamp on
  their head, and nobody minds. And if someone screams, it
  only comes out as bubbles.

1794 Rex: italic
  She says it so comfortably. She must have furnished that
  cave years ago. I can see the appeal. No fish has ever
  heard of my family.

1795 Rex: emot 44
  I'll take the next cave along. I'm very quiet.

1796 Man:
  Ladies and gentlemen, the shark show starts in one minute
  at the Deep Tank! Hurry for a good spot!

1797 Rex:
  That's right at the other end. Do you want to?

1798 Ruby: emot 40
  Yes! They have so many more teeth than me! Run!

# The shark show.

1799 Rex:
  Made it. Good grief, it's the size of a sofa. And that man
  is getting in with it, with a bucket! Does his family know
  he does this?

1800 Ruby:
  ...

1801 Rex:
  Ruby? The shark's up here. You're looking down.

1802 Ruby:
  Mm.

1803 Rex: italic, emot 58
  She's looking at her hand. Which is in my hand. I grabbed
  it when we ran, and that was three halls ago, and I never
  gave it back. Now what?

# Rex holds on.

1805 Rex: italic, emot 37
  Well, it's crowded, and one of us might get lost. I think
  I'll leave things as they are.

1806:
  ...

1807:
  *squeeze*

1808 Rex: emot 40
  Look, he's holding out a whole mackerel! Here it comes!
  Oh! Ruby, did you see that?

1809 Ruby:
  Yes. It's warm.

1810 Rex: italic, emot 61
  The shark? She hasn't looked up once. And she's holding on
  a good deal tighter than I am.

1811 Rex:
  Ruby? That's the end. People are leaving. Ruby?

1812:
  ...

1813:
  *poke*

1814:
  *poke* *poke*

1815 Ruby: emot 42
  Oh. That's my shoulder. When does the shark come on?

1816 Rex: emot 37
  It's been and gone. It ate the whole bucketful.

1817 Ruby: emot2 65
  Oh no. I was... looking at something else.

1818 Rex: italic
  So that's what lavender and pink make. I'd ask her the
  name of it, but I think she'd fall over.

# Rex lets go.

1819 Rex: italic, emot 45
  I've been hauling her about like luggage. I'd better let
  go, and hope she hasn't minded.

1820:
  ...

1821:
  *SNAP*

1822 Rex: emot 40
  It missed his fingers by a hair! And he's waving! He's
  counting them, and he's waving!

1823 Ruby: emot 48
  I can't look. My heart's going so fast. It started a
  little bit before the shark...

1824 Rex: italic, emot 55
  She's pulled that hand up into her sleeve, and she's
  holding it with the other. It is chilly in here.

# After the show.

1825 Rex:
  Well. I may give up the lease on that cave.

1826 Ruby:
  Sharks are frightening, aren't they? He swam past as we
  came out, and I squeaked.

1827 Rex: emot 55
  Terrifying. It's all those teeth, and the way he never
  blinks. I don't suppose he means any harm, but I was glad
  of the glass.

1828 Ruby: emot 54
  I said sorry to him, after. He can't help his face.

1829 Rex: emot 61
  Oh, Ruby. I didn't think. I never meant-

1830 Ruby: emot 44
  I know. I forgot about this morning for a whole hour.
  Thank you for cheering me up.

1831 Rex: emot 37
  It's the best hour I've had since I came here. Is there
  anything else you'd like to do?

1832 Ruby:
  No, thank you. I don't need anything at all.

1833:
  *grrrrrrowwwwl*

1834 Ruby: emot 45
  That was the pipes.

1835 Rex: emot 43
  It was magnificent! I thought the shark was out!

1836 Ruby: emot 47
  I did have a cracker at seven...

1837 Rex:
  Then the pipes and I are going to lunch. I saw a place on
  the corner with a copper pot outside.

# The Copper Pot. Ruby orders a salad.

1838 Rex:
  Now, what will you have? I'm paying. I've been shown how,
  and I'd like the practice.

1839 Ruby: emot 42
  Oh, I couldn't. Maybe the side salad? The small one.
  Without the tomato, if that's extra.

1840 Rex: emot 37
  You can have anything on the whole menu, Ruby.

1841 Ruby: emot 47
  I like salad. It's a nice green.

1842 Rex:
  And that's really all you want?

1843 Ruby:
  And some tap water, if they're not using it.

1844 Rex: emot 32
  Ruby, I heard that noise, and it had nothing to do with
  lettuce. I am going to read the menu out loud, and you may
  just sit there.

1845 Ruby: emot 46
  All right. But I won't want any of it.

1846 Rex: emot 56
  Onion soup? Fish pie? Mushroom omelet?

1847 Ruby:
  No, thank you. No, thank you. No, thank you.

1848 Rex:
  Steak.

1849 Ruby: emot 61
  *thump* Oh! No, thank you. *thump* *thump*

1850 Rex: italic, emot 37
  That's her tail, beating on the seat.

1851 Ruby: emot 47
  Please ignore it. It doesn't speak for me.

1852 Zack:
  Afternoon, Rex. You eaten?

1853 Rex: emot 61
  Zack! What are you doing here?

1854 Zack:
  Working. The cafeteria's only school days.

1855 Rex:
  You wait on tables as well? Do tell the head chef that it
  smells wonderful in here.

1856 Zack: emot 56
  You just did. I run the kitchen, me and Stephan. Saw you
  through the hatch and thought I'd take the order myself.
  What are you hungry for?

1857 Rex: emot 37
  Head chef! Then I'll have whatever you'd have.

1858 Zack:
  Fish pie. Boat came in this morning. To drink?

1859 Rex:
  Two lemonades, please.

1860 Zack:
  And for your friend?

1861 Ruby: emot 42
  The small salad, please. Without the tomato.

1862 Zack: emot 61
  That's four leaves. We put it under other things.

1863 Ruby: emot 47
  Four is plenty.

1864 Rex:
  She'd also like the steak. The large one.

1865 Ruby: emot 45
  Rex, no! It's the one with a box drawn around it!

1866 Rex: emot 38
  I'm sorry, but I have to think of the tail.

1867 Zack: emot 56
  (You sure, Rex? She asked for salad. I don't like putting
  a plate in front of somebody who said no to it. Makes a
  long lunch for them.)

1868 Rex: emot 33
  (Trust me! Say 'steak,' and watch the seat.)

1869 Zack:
  (Steak. ...Huh. There goes the cushion.)

1870 Zack: emot 44
  I'll bring both, and you pick. How would you want it?

1871 Ruby: emot 47
  Medium rare, with the pepper sauce. If I had to.

1872 Zack:
  Good order. Ten minutes.

1873 Ruby: emot 41
  It costs the same as nineteen pencils. The good ones, with
  the gold end. You shouldn't spend nineteen pencils just
  because a boy screamed.

1874 Rex: italic, emot 44
  She thinks I'm being sorry for her. It hasn't crossed her
  mind that I'm having a lovely time. I must find out what a
  pencil costs.

1875 Rex:
  It's nothing to do with him. But if it bothers you, we'll
  split the bill next time.

1876 Ruby: emot 42
  Next time? You mean there would be this one, and then
  another one?

1877 Rex: emot 37
  I believe that's how it's done. Half each, and you can
  check my change. I'm told I overtip.

1878 Zack:
  Two lemonades. Squeezed them just now.

1879 Rex:
  Thank you, Zack. To next time, Ruby?

1880 Ruby: emot 44
  To next time. Half each. *clink*

1881 Zack:
  Don't fill up on that. Pan's nearly ready.

# The meal.

1882 Zack:
  One fish pie. Careful, the dish is hot.

1883 Rex:
  It has a little pastry fish on top!

1884 Zack:
  That's so you know what's in it.

1885 Zack:
  And one steak. I put the salad under it.

1886 Ruby:
  Oh, it's beautiful. Look at the stripes.

1887 Rex: italic, emot 61
  She's cut it in half. I never saw her pick up the knife.

1888 Ruby:
  It's burnt umber outside, and then it goes to rose...

1889 Zack: emot 56
  Took me a year to get that. What's your name?

1890 Ruby: emot 54
  Ruby. I go to your school. I don't come in to lunch.

1891 Zack: emot 44
  Ruby, medium rare. I'll remember. Eat it hot.

1892 Rex: emot 37
  Well, then. Together, on three?

1893:
  *chomp*

1894 Rex: emot 40
  Oh, my word.

1895 Ruby: emot 40
  Mmf!

1896 Rex:
  We had six cooks at Highmere. What were they DOING?

1897 Ruby:
  Mmmmf. Mm.

1898 Rex:
  Is yours good? You've stopped moving.

1899 Ruby: emot 48, emot2 64
  It's my favorite. It's my favorite thing in the world, and
  I haven't had it for two years.

1900 Rex: emot 61
  Two years! Why ever not?

1901 Ruby: emot 44, emot2 -1
  When I eat meat, people watch my teeth. So I have salad,
  and they feel better. But just now I forgot to check if
  anyone was looking.

1902 Rex: emot 37
  Only me, and I'm busy with a pie. Carry on.

# After the meal.

1903 Rex:
  I may have to be rolled home.

1904 Ruby:
  Me too. I even ate the salad. It tasted of steak.

1905 Zack:
  Clean plates. That's what I like to see.

1906 Rex: emot 61
  Zack, whoever cooked that is a genius, and you must tell
  him he deserves a medal and a small island. Oh. Wait. It's
  you, isn't it?

1907 Zack: emot 54
  Some of it. Stephan did the sauce, and the crew's been
  peeling since six. We'd have to share the island.

1908 Rex: emot 37
  There's room. It's mostly puffins.

1909 Ruby:
  I'll come back, I promise. I'll start saving up tonight.
  Could it be this same seat?

1910 Zack: emot 44
  That's your booth now, Ruby. And come in to lunch on
  Monday, if you want. No hurry.

# Tinder Street. They part.

1911 Ruby:
  This is my corner. Thank you for today, Rex.

1912 Rex:
  I'm only sorry the others missed it.

1913 Ruby: emot 41
  I'm not... I liked having you all to my...

1914 Rex: emot 56
  Sorry, a tram went by. All to your what?

1915 Ruby: emot 48
  Nothing. I didn't say it. Goodbye! Sorry, lamppost.

1916 Rex: emot 37
  See you on Monday! Goodness, she's quick.

# The east wing at night. The hunt is about to begin.

1917 Rex: italic
  So that was a Saturday. I'd like a long think and an early
  night, and instead there are monsters. Tomorrow, too. I
  can see this wearing thin.

1918 Marisa:
  Ten to eight. Are you ready? Was that a yawn?

1919 Rex:
  It was a battle cry. Let me find my other shoe.

# September 8.

1920:
  We hunted in Heron Park that night, and I sent four more
  home. Glenn did not turn up. Autumn did, and hit a Sulk so
  hard that its slates came down on the far side of the
  lake. Nobody asked her why.

1921:
  Sunday September 8, 2013

# Sora's home. Homework, and what is under Glenn's hat.

1922 Rex:
  That's question six. Shall we stop for a bit?

1923 Rex: italic
  Glenn has been wearing a wool hat all morning.

1924 Sora:
  Let's. Glenn, you haven't told us about your date.

1925 Glenn: emot 27
  Why would I? Can't a man do his homework in a hat without
  being cross-examined?

1926 Rex: emot 41
  For question six you've just put 'why.'

1927 Sora: emot 41
  Glenn... did something happen with Autumn?

1928 Glenn: emot 45
  She broke up with me. It's over. We had a good run,
  nearly two days, and I was there for the last four
  minutes of it.

1929 Sora: emot 56
  Four minutes? What can a person do wrong in four
  minutes?

1930 Glenn: emot 59
  It was more the two hours before. I was late. And she was
  still there, under the harbor clock, with her hair in a
  braid. I never saw anyone stand so still. I panicked,
  Sora. I sang.

1931 Rex: emot 55
  And how far did you get?

1932 Glenn: emot 35
  Verse two. I really think it moved her.

1933 Sora:
  Which way?

1934 Glenn: emot 45
  Toward me.

1935 Rex: emot 41
  Glenn, what's under the hat?

1936 Glenn:
  More hat. No, don't- ow! Sora!

1937 Sora: emot 60
  Oh, Glenn, what a lump. You've had that since yesterday,
  with me right next door?

1938 Glenn:
  It was only her knuckles. She said I wasn't worth waking
  Dolores. And I didn't come over because you'd ask how I
  got it, and then you'd do that face.

1939 Rex: emot 42
  She shouldn't have hit you. But two hours, Glenn. She has
  her reasons for hating to wait. Did you say you were sorry
  at any point?

1940 Glenn: emot 58
  It's in verse three! I was making it up as I went! It was
  going to be a very sorry verse!

1941 Sora: emot 47
  Come here, you silly thing. Head down.

1942 Sora:
  This will feel cold for a moment, and then it will go in
  the ledger as two puddings. Mend.

1943 Glenn: emot 44, snd_heal
  Ohh. My head's round again. Sora, you're an angel.

1944 Rex: emot 55
  Yes, you told me on Monday. Now, have you learned anything
  from all this?

1945 Glenn: emot 34
  Sure! There's plenty more fish in the tree. I haven't
  asked the girl at the bakery yet.

1946 Sora: emot 45
  It's been one day. Do try taking somebody seriously.

1947 Glenn:
  You have to get right back on the horse, Sora, or it
  thinks it's won.

1948 Rex: emot 37
  She's right, you know. You might try liking one particular
  person, and then being where you said you'd be. I hear
  it's very effective.

1949 Glenn: emot 35
  Serious. Got it. I'll be the most serious boyfriend this
  town has ever seen. I'll get a cape.

1950 Sora: italic
  He does mind. He keeps folding that hat smaller and
  smaller. If he'd let Autumn see that for one second, he
  wouldn't have needed a song.

1951 Rex:
  Let's leave the cape for now. Question seven. Oh, bad
  luck. It's about a train that arrives on time.

# The homework is done. Glenn finds out what Monday holds.

1952 Glenn:
  Done! Every question has something written next to it.

1953 Rex:
  And before lunch, too. What have we got tomorrow?

1954 Sora:
  Gym, with all the classes together. It's dodgeball.

1955 Glenn: emot 27
  Dodgeball? Who puts dodgeball on a Monday? Do they never
  think who might have been dumped?

1956 Rex: emot 61
  Oh dear. Autumn will be there.

1957 Glenn: emot 60
  With a ball, buddy. With permission. Last year she put one
  through the vaulting horse.

1958 Sora: emot 42
  She can't still be so very angry, can she?

1959 Glenn: emot 45
  She sent me a text. It's just a picture of the ball.

1960 Rex: emot 55
  It's only forty minutes. You could stand near the front
  and get it over with early.

1961 Sora:
  Or you could say sorry first. Without a tune.

1962 Rex:
  Yes, that's better. Go up to her before the whistle, look
  her in the eye and say it. I'll be thinking of you, from
  the far side of the gym.

1963 Sora: emot 47
  And I'll be just by the wall with the ice. I'll ask the
  nurse to keep the good bed free.

1964 Glenn: emot 34
  Or! Rex stands in front of me. She likes Rex now.

1965 Rex: emot 61
  In front of you? But Glenn, that's where the ball is going
  to be!

1966 Glenn: emot 32
  So you'd abandon me. Your own best friend. Would you?

1967 Rex: italic, emot 56
  He did earn it. But he's frightened, under the noise.

# Glenn is on his own.

1969 Rex: emot 41
  I'm afraid I would. You kept her waiting, and you've only
  yourself to blame.

1970 Glenn: emot 58
  Sora! Tell him! Tell him about loyalty!

1971 Sora: emot 44
  I think Rex is quite right. Try to take it on the
  shoulder, they're easier to mend.

1972 Glenn:
  Both of you. Stabbed in the back, right to my face.

# Rex stands by him.

1973 Rex: emot 42
  No, I suppose I wouldn't. I'll talk to her for you.

1974 Glenn: emot 54
  Wait, really? That's never worked before.

1975 Rex:
  I'll tell her that you're sorry, and that there's no harm
  in you. If that fails, I'll stand beside you. Beside, and
  a little behind.

1976 Sora: emot 38
  Oh, she'll listen to you! It's been 'Rex says' and 'ask
  Rex' ever since Thursday. Last night she gave you the big
  half of her sandwich.

1977 Rex: emot 45
  Please don't mention the sandwich to Marisa.

# Glenn goes home. Sora explains what it is to be an Angel.

1978 Glenn:
  Well, I'm off. I've got three weeks of dishes to catch up
  on, and whatever happens tomorrow, I'd like Mom to
  remember me fondly.

1979 Rex: emot 37
  Goodbye, Glenn. Don't forget your hat.

1980 Sora: emot 44
  And go straight home. That head's only just set.

1981 Glenn: emot 36
  The bakery's practically on the way! Farewell!

1982 Sora: emot 56
  He lives next door. ...Rex, what do you want to be?

1983 Rex: emot 61
  Be? I didn't know that one got a say.

1984 Sora:
  It's on the careers form for Tuesday. I wondered if they'd
  even given you one.

1985 Rex: emot 37
  They did, but mine was filled in at birth. At twenty I
  become Warden of Halcyon Bay. I'd like to be the kind who
  lives here, and whom people can stop in the street and
  complain to. And you?

1986 Sora: emot 44
  Oh, still a doctor. A real one, who knows why it works.
  I'll have a clinic with a house on top, and the house will
  be terribly loud. Boots all down the hall, and someone
  always learning the trumpet.

1987 Rex:
  I can just see it. Six little Soras, all with wings.

1988 Rex: emot 42
  ...I've said something.

1989 Sora:
  No. It's a nice picture.

1990 Rex:
  You're lining up the pencils, Sora.

1991 Sora: emot 54
  You really don't know, do you?

1992 Sora:
  What did they teach you about Angels, at Highmere?

1993 Rex: emot 41
  That there aren't many, that it's rude to ask if you can
  fly, and that at dinner you're to be given a stool,
  because of the wings. I'm beginning to think my education
  had holes in it.

1994 Sora: emot 47
  The stool is a kind thought. All right. I'll tell it the
  way I would to a patient.

1995 Sora:
  You hold your magic the way a jug holds water. Mine is
  baked into the clay. It's in my bones and my feathers, and
  it's why I can heal as I do. But people who are made that
  way can't have children.

1996 Rex: emot 61
  Not ever? Can't it be healed?

1997 Sora:
  There's nothing broken. It's just how we are.

1998 Rex: emot 41
  And I went and said six. Sora, I'm so sorry.

1999 Sora:
  You didn't know. I found out when I was nine. The doctor
  told my mother over the top of my head, and I decided I'd
  do his job better than he did.

2000 Sora: emot 45
  Mostly I don't think about it. Then somebody brings a baby
  into the shop, and I do, for a bit.
